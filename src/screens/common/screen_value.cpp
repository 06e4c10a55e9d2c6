#include "screens/common/screen_value.h"

#include "screens/common/value_screen.h"

ScreenValue::ScreenValue(ValueScreen* screen) { screen->addValue(this); }

namespace {
// What a read delivered: a value, or the code of the error to show (0 for none).
bool failed(int v, int* code) {
  *code = v;
  return printer::isError(v);
}
bool failed(const std::vector<int>& v, size_t length, int* code) {
  bool wrong = v.empty() || (length && v.size() != length);
  *code = v.empty() ? printer::ERR_UNKNOWN : v.front();
  return wrong;
}
}  // namespace

template <class T>
void Value<T>::read(ValueScreen& screen, Next next) {
  ValueScreen* s = &screen;
  read_(*BaseLayer::printerCtrl(), s, s->guard([this, s, next](T v) {
    if (ScreenLayer::cutShort()) {
      BaseLayer::hideIndicator();
      next(false);
      return;
    }
    int code = 0;
    bool bad;
    if constexpr (std::is_same_v<T, int>)
      bad = failed(v, &code);
    else
      bad = failed(v, length, &code);
    if (bad) {
      BaseLayer::hideIndicator();
      s->showReadError(code);
      next(false);
      return;
    }
    current = edited = v;
    next(true);
  }));
}

template <class T>
void Value<T>::send(ValueScreen& screen, T sent, Next next) {
  ValueScreen* s = &screen;
  write_(*BaseLayer::printerCtrl(), s, s->guard([this, s, next, sent](int code) {
    if (ScreenLayer::cutShort()) {
      BaseLayer::hideIndicator();
      next(false);
      return;
    }
    if (printer::isError(code)) {
      BaseLayer::hideIndicator();
      s->showSaveError(code, failedWriteGoesHome);
      next(false);
      return;
    }
    current = sent;
    next(true);
  }),
         sent);
}

template class Value<int>;
template class Value<std::vector<int>>;
