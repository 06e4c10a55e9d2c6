/*
 * Builds the heater page, whose temperature lists depend on the printer's unit. controls() calls
 * temperaturePicker once per heater; that reads the unit through fahrenheit() and fills two
 * parallel lists, the labels shown and the values behind them. The configuration must be read
 * before the page is built, because without it the lists fall back to Celsius.
 */
#include "screens/media/heater_setting_layer.h"

#include "app/texts.h"
#include "engine/device.h"

namespace {
constexpr int kOff = 0;
// The lowest temperature, the distance between rows and the label suffix of one unit's list; the
// highest comes from each heater.
struct Scale {
  int first, step;
  const char* unit;
};
constexpr Scale kCelsius{30, 1, "°C"};
constexpr Scale kFahrenheit{86, 2, "°F"};
constexpr int kUnitElement = 2;
constexpr const char* kLog = "screens";
}  // namespace

HeaterSettingLayer* HeaterSettingLayer::create(engine::Layer* parent, bool tabletPage,
                                               engine::Size size, OnPageReady onPageReady) {
  return make<HeaterSettingLayer>(parent, tabletPage, size, std::move(onPageReady));
}

bool HeaterSettingLayer::fahrenheit() const {
  const auto& c = configuration.current;
  return c.size() > kUnitElement && c[kUnitElement] != 0;
}

ValueScreen::Control HeaterSettingLayer::temperaturePicker(Value<int>& value, int celsiusMax,
                                                           int fahrenheitMax, const char* trace) {
  const Scale& scale = fahrenheit() ? kFahrenheit : kCelsius;
  int last = fahrenheit() ? fahrenheitMax : celsiusMax;
  // Labels and row values must grow together, since a row's position links the two; OFF is row 0
  // in both.
  std::vector<std::string> labels{app::text("STRING_HEATER_SETTINGS_TXT2")};
  Rows rows{{kOff}};
  // The last temperature is included: the print heater gets 86, 88 and so on to 112 °F, 14 rows
  // after OFF, or 30 to 45 °C, 16 rows.
  for (int t = scale.first; t <= last; t += scale.step) {
    labels.push_back(std::to_string(t) + scale.unit);
    rows.values.push_back(t);
  }
  // What the printer holds stays choosable even when the list has no row for it.
  if (rows.rowOf(value.current) < 0) {
    // The extra row goes to the end, out of numeric order: a print heater held at 50 °C follows
    // the row for 45.
    labels.push_back(std::to_string(value.current) + scale.unit);
    rows.values.push_back(value.current);
  }
  Control picker = choicePicker(value, std::move(labels), rows);
  // Each choice is traced with the row and the temperature it stands for.
  auto chosen = std::move(picker.front().callback);
  // The picker's own callback runs first, so that value.edited already holds the new choice when
  // it is logged.
  picker.front().callback = [chosen, &value, trace](Result r) {
    chosen(r);
    engine::logf(engine::LogLevel::Debug, kLog, "handler_picker_%s index=%d set(%d)", trace,
                 static_cast<int>(r.value), value.edited);
  };
  return picker;
}

ValueScreen::PageItems HeaterSettingLayer::controls() {
  return {paragraph("STRING_HEATER_SETTINGS_TXT1"),
          labeled("STRING_PRINTHEATER", temperaturePicker(printHeater, 45, 112, "printheater")),
          labeled("STRING_DRYER", temperaturePicker(dryer, 50, 122, "dryer")), saveButton()};
}

std::vector<ValueScreen::Item> HeaterSettingLayer::helpBody(int) const {
  // The numbered texts alternate: even numbers are headings, odd numbers are body text.
  std::string k = key("_COLLAPSIBLE1_TXT");
  return {PageLayer::GAP(60), helpText(k + "1"), PageLayer::GAP(60), helpHeading(k + "2"),
          PageLayer::GAP(30), helpText(k + "3"), PageLayer::GAP(60), helpHeading(k + "4"),
          PageLayer::GAP(30), helpText(k + "5"), PageLayer::GAP(80), helpHeading(k + "6"),
          PageLayer::GAP(30), helpText(k + "7"), PageLayer::GAP(100)};
}
