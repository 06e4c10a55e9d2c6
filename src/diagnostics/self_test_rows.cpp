// The write-and-read-back runs: each value of a row is written, read back and compared.
#include "diagnostics/settings_bt_test_layer.h"

using diagnostics::formatLine;
using printer::isError;

namespace {
// The first element of a list read, as the lines show it.
int firstOf(const std::vector<int>& values) {
  return values.empty() ? printer::ERR_UNKNOWN : values.front();
}
}  // namespace

// Tests one value per call: rowIndex picks the row and stepIndex the value in it. rowPassed
// receives the number of values and this method, which it needs to go on with the next value or
// row.
void SettingsBTTestLayer::AutoTest_Start() {
  if (rowIndex >= intRows.size()) return finish();
  const diagnostics::TestBTConfig& row = intRows[rowIndex];
  if (!diagnostics::rowApplies(row.lengthUnitOnly, row.tempUnitOnly, printerConfiguration)) {
    // A row that does not suit the printer's configuration is passed over whole, without a
    // message; stepIndex is left as it is.
    ++rowIndex;
    return repost(&SettingsBTTestLayer::AutoTest_Start);
  }
  // The index is not checked here, so a row that applies must hold at least one value.
  int value = row.values[stepIndex];
  doAutoTest(rowIndex, value, [this, value](int result) {
    // The row is looked up again when the result arrives, so rowIndex must stay the same while a
    // step is running.
    const diagnostics::TestBTConfig& r = intRows[rowIndex];
    // A result that equals the value still fails if it is an error code.
    if (result == value && !isError(result))
      rowPassed(r.name, r.values.size(), &SettingsBTTestLayer::AutoTest_Start);
    else
      rowFailed(r.name, isError(result), result);
  });
}

// Writes the value and, if that succeeds, queues the read-back. `done` gets either the value read
// or an error code in the same int, which the caller tells apart with isError.
void SettingsBTTestLayer::doAutoTest(size_t row, int value, const Check& done) {
  const diagnostics::TestBTConfig& r = intRows[row];
  startStep(formatLine("[%s] index(%zu)", r.name.c_str(), stepIndex));
  // The callbacks capture the row's index and fetch the row again later, without holding on to the
  // reference `r`.
  r.setOperation(this, guard([this, row, done](int code) {
                   code = settle(code);
                   if (isError(code)) {
                     hideIndicator();
                     return done(code);
                   }
                   queue([this, row, done] {
                     intRows[row].getOperation(this, guard([this, done](int read) {
                                                 read = settle(read);
                                                 hideIndicator();
                                                 done(read);
                                               }));
                   });
                 }),
                 value);
}

void SettingsBTTestLayer::AutoTest_StartVector() {
  if (rowIndex >= vectorRows.size()) return finish();
  const diagnostics::TestBTConfigVector& row = vectorRows[rowIndex];
  if (!diagnostics::rowApplies(row.lengthUnitOnly, row.tempUnitOnly, printerConfiguration)) {
    ++rowIndex;
    return repost(&SettingsBTTestLayer::AutoTest_StartVector);
  }
  // Copied, because the comparison takes place after this call has returned.
  std::vector<int> values = row.values[stepIndex];
  doAutoTestVector(rowIndex, values, [this, values](const std::vector<int>& read) {
    const diagnostics::TestBTConfigVector& r = vectorRows[rowIndex];
    // Only the first element is tested for an error and shown on failure, but the whole list is
    // compared: {1, 2, 4} read for {1, 2, 3} fails and shows 1.
    int first = firstOf(read);
    if (isError(first))
      rowFailed(r.name, true, first);
    else if (read == values)
      rowPassed(r.name, r.values.size(), &SettingsBTTestLayer::AutoTest_StartVector);
    else
      rowFailed(r.name, false, first);
  });
}

// The list form of doAutoTest: write, then queue the read-back.
void SettingsBTTestLayer::doAutoTestVector(size_t row, std::vector<int> values,
                                           const CheckVector& done) {
  const diagnostics::TestBTConfigVector& r = vectorRows[row];
  startStep(formatLine("[%s] index(%zu)", r.name.c_str(), stepIndex));
  r.setOperation(this, guard([this, row, done](int code) {
                   code = settle(code);
                   if (isError(code)) {
                     hideIndicator();
                     // A failed write is passed on as a list of one code, the form in which
                     // firstOf finds it.
                     return done({code});
                   }
                   queue([this, row, done] {
                     vectorRows[row].getOperation(this, guard([this, done](std::vector<int> read) {
                                                    read = settle(std::move(read));
                                                    hideIndicator();
                                                    done(std::move(read));
                                                  }));
                   });
                 }),
                 std::move(values));
}

// There are no rows here: stepIndex alone walks the list, and each entry is written and compared
// as a whole.
void SettingsBTTestLayer::AutoTest_StartConfiguration() {
  if (stepIndex >= configurationList.size()) return finish();
  std::vector<int> entry = configurationList[stepIndex];
  doAutoTestConfiguration(entry, [this, entry](const std::vector<int>& read) {
    int first = firstOf(read);
    // The flag separates an error code from a mismatch, for which the first value read is shown.
    if (isError(first)) return rowFailed("Configuration", true, first);
    if (read != entry) return rowFailed("Configuration", false, first);
    setText(formatLine("##### [Configuration] arg(%zu) OK", stepIndex));
    ++stepIndex;
    repost(&SettingsBTTestLayer::AutoTest_StartConfiguration);
  });
}

// Waits for the keys, writes the values, sends the two further steps and reads the configuration
// back. The lambdas are defined in reverse, since each captures the one that follows it.
void SettingsBTTestLayer::doAutoTestConfiguration(const std::vector<int>& values,
                                                  const CheckVector& done) {
  startStep(formatLine("[Configuration] index(%zu)", stepIndex));
  // Each step is queued once the one before it has succeeded; the read-back ends the chain.
  auto failed = [this, done](int code) {
    code = settle(code);
    if (!isError(code)) return false;
    hideIndicator();
    done({code});
    return true;
  };
  auto readBack = [this, done] {
    printerCtrl->CommandSettingGetConfiguration(this, guard([this, done](std::vector<int> read) {
                                                  hideIndicator();
                                                  done(std::move(read));
                                                }));
  };
  auto step2 = [this, failed, readBack] {
    printerCtrl->CommandSettingSetConfigurationStep2(this, guard([this, failed, readBack](int c) {
                                                       if (!failed(c)) queue(readBack);
                                                     }));
  };
  auto step1 = [this, failed, step2] {
    printerCtrl->CommandSettingSetConfigurationStep1(this, guard([this, failed, step2](int c) {
                                                       if (!failed(c)) queue(step2);
                                                     }));
  };
  // The values are captured by copy, because the wait for the keys can outlast the caller's list.
  auto powerOff = [this, failed, step1, values] {
    printerCtrl->CommandSettingSetConfiguration(this, guard([this, failed, step1](int c) {
                                                  if (!failed(c)) queue(step1);
                                                }),
                                                values);
  };
  // The chain starts here; the lambdas above have sent nothing yet.
  whenKeysReleased(powerOff);
}

// The previous cycle's POWER key is released on a timer that outlasts the power-off itself; a
// new hold sent before that release would be let go at once and switch nothing off.
void SettingsBTTestLayer::whenKeysReleased(const std::function<void()>& fn) {
  // With no key held, `fn` runs before this call returns. Otherwise the check is queued again with
  // a copy of `fn`, until the key has been let go.
  if (!printerCtrl->keys().holdingKey()) return fn();
  queue([this, fn] { whenKeysReleased(fn); });
}
