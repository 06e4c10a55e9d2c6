#include "engine/application.h"

#include <cassert>

namespace engine {
namespace {
Application* gApplication = nullptr;
}

Application::Application() {
  assert(!gApplication && "one application at a time");
  gApplication = this;
}

Application::~Application() { gApplication = nullptr; }

Application* Application::instance() { return gApplication; }

}  // namespace engine
