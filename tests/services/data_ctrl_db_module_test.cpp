/*
 * Runs DataCtrlDbModule against a real SQLite file in a fresh temporary folder and checks what it
 * returns, what it logs and what the file then holds. Steps usually open the file, make a call and
 * close it again, so that a later read comes from the file. A separate connection looks at the
 * rows, damages them or holds locks, and the raw bytes show whether a refused change left a trace.
 * The calls that change rows give 0 for success and 3 for failure, while dbInitialize() gives 1
 * for success and 0 for failure.
 */
#include "services/data_ctrl_db_module.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "recording_device.h"

namespace {

using Names = std::vector<std::string>;
const Names kDefaults = {"NAME1", "NAME2", "NAME3", "NAME4", "NAME5", "NAME6", "NAME7", "NAME8"};
constexpr const char* kFile = "pocketdeck";

// Looks at the file through a connection of its own, as another process would.
class Peer {
 public:
  explicit Peer(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
  // Closing also rolls back an open transaction, so the locks taken in the tests end with the
  // scope of the Peer.
  ~Peer() { sqlite3_close(db_); }
  bool exec(const std::string& sql) {
    return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  // Every row as its columns joined with "|".
  std::vector<std::string> rows(const std::string& sql) {
    std::vector<std::string> out;
    sqlite3_stmt* st = nullptr;
    // A statement that cannot be prepared leaves st null and yields no rows, so a failed query
    // looks like an empty result; the callers expect at least one row, which tells the two apart.
    sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) {
      std::string row;
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        if (c) row += "|";
        // The text is fetched before its length, because fetching may convert the value and change
        // the byte count. A NULL column adds nothing between its separators.
        auto* text = sqlite3_column_text(st, c);
        if (text) row.append(reinterpret_cast<const char*>(text), sqlite3_column_bytes(st, c));
      }
      out.push_back(row);
    }
    sqlite3_finalize(st);
    return out;
  }

 private:
  sqlite3* db_ = nullptr;
};

struct DbFixture : ::testing::Test {
  services_test::RecordingDevice device;
  engine::Ref<DataCtrlDbModule> db;
  std::string dir;

  DbFixture() {
    auto* module = new DataCtrlDbModule;
    db = module;
    module->release();  // the Ref holds the only reference
  }

  void SetUp() override {
    char tmpl[] = "/tmp/pocketdeck-db-XXXXXX";
    dir = mkdtemp(tmpl);
    device.folder = dir + "/";
    engine::setDevice(&device);
  }
  // Closes the file first, while the device that logs it is still set and before the folder goes.
  // Tests that closed the file already get here too, so dbFinalize() has to put up with a second
  // call.
  void TearDown() override {
    db->dbFinalize();
    engine::setDevice(nullptr);
    std::filesystem::remove_all(dir);
  }
  std::string path() const { return dir + "/" + kFile; }
  std::string fileBytes() const {
    std::ifstream in(path(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // More than a read: a key without a row is added and named after itself. The result of
  // dbInitialize() is left unchecked, so the same helper serves files that are locked or
  // read-only.
  Names printerNames(const Names& keys) {
    db->dbInitialize(kFile);
    Names names = db->getPrinterNameArray(keys);
    db->dbFinalize();
    return names;
  }
  Names presetNames(const std::string& key) {
    db->dbInitialize(kFile);
    Names names = db->getPresetNameArray(key);
    db->dbFinalize();
    return names;
  }
};

TEST_F(DbFixture, FirstOpenCreatesBothTablesAndTheOneIndex) {
  EXPECT_EQ(db->dbInitialize(kFile), 1);
  db->dbFinalize();
  EXPECT_TRUE(device.logged("[DataCtrlDbModule::dbInitialize]"));
  EXPECT_TRUE(device.logged("[DataCtrlDbModule::dbFinalize]"));
  Peer peer(path());
  // The list is complete: a UNIQUE or AUTOINCREMENT column in either table would add an entry of
  // SQLite's own here.
  EXPECT_EQ(peer.rows("SELECT type, name, tbl_name FROM sqlite_master ORDER BY name"),
            (std::vector<std::string>{"index|IDX_ADDRESS|TBL_printerData",
                                      "table|TBL_presetData|TBL_presetData",
                                      "table|TBL_printerData|TBL_printerData"}));
}

TEST_F(DbFixture, PrinterSeenFirstIsNamedByItsKeyUntilRenamed) {
  EXPECT_EQ(printerNames({}), Names{});
  EXPECT_EQ(Peer(path()).rows("SELECT COUNT(*) FROM TBL_printerData"), Names{"0"});

  EXPECT_EQ(printerNames({"ZQ-810/ZA1", "ZQ-810/ZA2"}), (Names{"ZQ-810/ZA1", "ZQ-810/ZA2"}));
  db->dbInitialize(kFile);
  EXPECT_EQ(db->updatePrinterName("ZQ-810/ZA2", "Back room"), 0);
  EXPECT_TRUE(device.logged("[DataCtrlDbModule::updatePrinterName]"));
  db->dbFinalize();
  EXPECT_EQ(printerNames({"ZQ-810/ZA2", "ZQ-810/ZA1"}), (Names{"Back room", "ZQ-810/ZA1"}));
  EXPECT_EQ(Peer(path()).rows("SELECT address, name FROM TBL_printerData ORDER BY id"),
            (Names{"ZQ-810/ZA1|ZQ-810/ZA1", "ZQ-810/ZA2|Back room"}));
}

TEST_F(DbFixture, AnyTextIsStoredAndReadBackUnchanged) {
  const Names names = {
      "say \"hi\"",    "it's",  "address",         "x'); DROP TABLE TBL_printerData; --", "%s%n%d",
      "ＰＣ プリンタ", "طابعة", "🖨️ printer", std::string("bad \xff\xfe bytes"),     "",
  };
  printerNames({"KEY"});
  for (const std::string& name : names) {
    db->dbInitialize(kFile);
    EXPECT_EQ(db->updatePrinterName("KEY", name), 0);
    // In later rounds the eight rows exist, so this already stores the name.
    EXPECT_EQ(db->updatePresetName("KEY", 3, name), 0);  // no preset rows yet: matches none
    db->dbFinalize();
    EXPECT_EQ(printerNames({"KEY"}), Names{name});
    db->dbInitialize(kFile);
    // Creates the eight rows in the first round, without which the update below would have no row
    // to change.
    db->getPresetNameArray("KEY");
    EXPECT_EQ(db->updatePresetName("KEY", 3, name), 0);
    db->dbFinalize();
    EXPECT_EQ(presetNames("KEY")[3], name);
  }
  EXPECT_EQ(Peer(path()).rows("SELECT COUNT(*) FROM TBL_printerData"), Names{"1"});
}

TEST_F(DbFixture, AddsRefuseAnEmptyNameAndUpdatesOfUnknownKeysStoreNothing) {
  db->dbInitialize(kFile);
  EXPECT_EQ(db->dbAddPrinterData("KEY", ""), 3);
  EXPECT_EQ(db->dbAddPresetData("KEY", 0, ""), 3);
  // An UPDATE that matches no row is still a success in SQL, so 0 does not mean that something was
  // stored; the count below shows that nothing was.
  EXPECT_EQ(db->updatePrinterName("UNKNOWN", "name"), 0);
  int count = -1;
  EXPECT_EQ(db->dbGetCountPrinterData(&count), 0);
  EXPECT_EQ(count, 0);
  std::array<char, 256> buffer{};
  EXPECT_EQ(db->dbGetNamePrinterDataAtAddress(buffer.data(), "UNKNOWN"), 3);
  EXPECT_EQ(buffer[0], 0);
  db->dbFinalize();
  EXPECT_EQ(printerNames({"UNKNOWN"}), Names{"UNKNOWN"});
}

TEST_F(DbFixture, PresetsStartAsDefaultsPerPrinterAndKeepRenames) {
  EXPECT_EQ(presetNames("P1"), kDefaults);
  db->dbInitialize(kFile);
  EXPECT_EQ(db->updatePresetName("P1", 2, "Vinyl gloss"), 0);
  db->dbFinalize();
  EXPECT_EQ(presetNames("P2"), kDefaults);
  Names expected = kDefaults;
  expected[2] = "Vinyl gloss";
  EXPECT_EQ(presetNames("P1"), expected);
  Peer peer(path());
  EXPECT_EQ(peer.rows("SELECT address, COUNT(*) FROM TBL_presetData GROUP BY address"),
            (Names{"P1|8", "P2|8"}));
}

TEST_F(DbFixture, DamagedPresetSetIsReplacedWholeOrNotAtAll) {
  presetNames("P1");
  Peer peer(path());
  // Leaves numbers 0 to 4, five of eight rows, which the module takes for a damaged set at the
  // next read.
  ASSERT_TRUE(peer.exec("DELETE FROM TBL_presetData WHERE presetno > 4"));
  ASSERT_TRUE(peer.exec("UPDATE TBL_presetData SET name = 'kept' WHERE presetno = 0"));
  // A failure half way through the reset must leave the old rows exactly as they were.
  ASSERT_TRUE(
      peer.exec("CREATE TRIGGER fail AFTER INSERT ON TBL_presetData WHEN NEW.presetno = 5 "
                "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
  // The reset fails at number 5 and is undone, so rows 0 to 4 come back with their names, and the
  // missing 5 to 7 are filled from the defaults in the result only.
  Names names = presetNames("P1");
  EXPECT_EQ(names[0], "kept");
  EXPECT_EQ(names[7], "NAME8");
  EXPECT_EQ(peer.rows("SELECT presetno, name FROM TBL_presetData ORDER BY presetno"),
            (Names{"0|kept", "1|NAME2", "2|NAME3", "3|NAME4", "4|NAME5"}));
  EXPECT_TRUE(device.logged("[DB ERR] disk full"));

  ASSERT_TRUE(peer.exec("DROP TRIGGER fail"));
  // With the trigger gone the reset goes through and replaces the whole set, so "kept" is lost as
  // well.
  EXPECT_EQ(presetNames("P1"), kDefaults);
  EXPECT_EQ(peer.rows("SELECT COUNT(*) FROM TBL_presetData"), Names{"8"});
}

std::string repeat(const std::string& piece, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += piece;
  return s;
}

TEST_F(DbFixture, LongNamesAreCutTo255BytesAtACharacterBoundary) {
  // The limit counts UTF-8 bytes, not characters. In the last row 254 bytes and a two-byte "é"
  // make 256, one too many, so the "é" is dropped whole and 254 bytes remain.
  struct Case {
    std::string stored, readBack;
  } cases[] = {
      {repeat("x", 300), repeat("x", 255)},
      {repeat("あ", 100), repeat("あ", 85)},  // 85 x 3 = 255 bytes exactly
      // 1 + 84 x 3 = 253 bytes: the 85th character would end past 255.
      {"a" + repeat("あ", 100), "a" + repeat("あ", 84)},
      {repeat("y", 254) + "é", repeat("y", 254)},
  };
  printerNames({"KEY"});
  for (const Case& c : cases) {
    db->dbInitialize(kFile);
    db->updatePrinterName("KEY", c.stored);
    db->dbFinalize();
    EXPECT_EQ(printerNames({"KEY"}), Names{c.readBack}) << c.readBack.size();
  }
}

TEST_F(DbFixture, ResetEmptiesBothTables) {
  printerNames({"A", "B"});
  presetNames("A");
  db->dbInitialize(kFile);
  EXPECT_EQ(db->dbReset(), 0);
  int printers = -1, presets = -1;
  EXPECT_EQ(db->dbGetCountPrinterData(&printers), 0);
  EXPECT_EQ(db->dbGetCountPresetData(&presets, "A"), 0);
  EXPECT_EQ(printers + presets, 0);
}

TEST_F(DbFixture, CorruptFileIsLoggedFallsBackAndIsLeftAlone) {
  std::string garbage(4096, '\x5a');
  garbage.replace(0, 16, "not a database!!");
  std::ofstream(path(), std::ios::binary) << garbage;

  EXPECT_EQ(db->dbInitialize(kFile), 0);
  EXPECT_TRUE(device.logged("[DB ERR] file is not a database"));
  EXPECT_EQ(db->getPrinterNameArray({"K1", "K2"}), (Names{"K1", "K2"}));
  EXPECT_EQ(db->getPresetNameArray("K1"), kDefaults);
  EXPECT_EQ(db->updatePrinterName("K1", "name"), 3);
  EXPECT_EQ(db->updatePresetName("K1", 0, "name"), 3);
  EXPECT_EQ(db->deleteTBL_printerData(), 3);
  db->dbReset();
  db->dbFinalize();
  EXPECT_EQ(fileBytes(), garbage);
}

TEST_F(DbFixture, LockedFileFallsBackWithoutChangingIt) {
  printerNames({"K1"});
  db->dbInitialize(kFile);
  db->updatePrinterName("K1", "Front");
  db->dbFinalize();
  std::string before = fileBytes();

  // Another process writing: reads still work, writes wait for nobody and fail.
  {
    Peer writer(path());
    // BEGIN IMMEDIATE reserves writing but lets others read: K1 still gives "Front", while K2
    // cannot be added and comes back as its key.
    ASSERT_TRUE(writer.exec("BEGIN IMMEDIATE"));
    EXPECT_EQ(printerNames({"K1", "K2"}), (Names{"Front", "K2"}));
    EXPECT_EQ(presetNames("K1"), kDefaults);
    EXPECT_TRUE(device.logged("[DB ERR] database is locked"));
    db->dbInitialize(kFile);
    EXPECT_EQ(db->updatePrinterName("K1", "Other"), 3);
    db->dbFinalize();
  }
  // Another process holding it whole: nothing can be read either.
  {
    Peer holder(path());
    // An exclusive lock keeps readers out too, so even the stored "Front" gives way to the key.
    ASSERT_TRUE(holder.exec("BEGIN EXCLUSIVE"));
    // Without this the message logged in the block above would satisfy the check below.
    device.lines.clear();
    EXPECT_EQ(printerNames({"K1"}), Names{"K1"});
    EXPECT_EQ(presetNames("K1"), kDefaults);
    EXPECT_TRUE(device.logged("[DB ERR] database is locked"));
  }
  EXPECT_EQ(fileBytes(), before);
  EXPECT_EQ(printerNames({"K1", "K2"}), (Names{"Front", "K2"}));
}

// A file the app may not write. Root ignores permission bits, so the file is also made immutable
// where the file system allows it; the test is skipped where neither holds.
struct ReadOnlyFile {
  std::string path;
  bool immutable = false;
  explicit ReadOnlyFile(std::string p) : path(std::move(p)) {
    chmod(path.c_str(), 0444);
    if (writable()) setImmutable(true);
  }
  // The flag has to go first, since the mode of an immutable file cannot be changed. This runs at
  // the end of the test body, before TearDown() removes the folder.
  ~ReadOnlyFile() {
    if (immutable) setImmutable(false);
    chmod(path.c_str(), 0644);
  }
  // Tries a real open, because mode bits say nothing about what root may do. Without O_TRUNC the
  // contents stay as they are.
  bool writable() const {
    int fd = open(path.c_str(), O_WRONLY);
    if (fd >= 0) close(fd);
    return fd >= 0;
  }
  // Reads the flags and changes one bit, leaving the others as they were. Where the system does
  // not allow it, immutable stays as it was, so the destructor undoes only what was done.
  void setImmutable(bool on) {
    int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return;
    int flags = 0;
    if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      if (ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0) immutable = on;
    }
    close(fd);
  }
};

TEST_F(DbFixture, ReadOnlyFileShowsWhatItHoldsAndRefusesChanges) {
  printerNames({"K1"});
  db->dbInitialize(kFile);
  db->updatePrinterName("K1", "Front");
  db->dbFinalize();
  std::string before = fileBytes();
  ReadOnlyFile guard(path());
  if (guard.writable()) GTEST_SKIP() << "cannot make a file read-only here";

  EXPECT_EQ(printerNames({"K1", "K2"}), (Names{"Front", "K2"}));
  EXPECT_EQ(presetNames("K1"), kDefaults);
  EXPECT_TRUE(device.logged("[DB ERR] attempt to write a readonly database"));
  db->dbInitialize(kFile);
  EXPECT_EQ(db->updatePrinterName("K1", "Other"), 3);
  db->dbFinalize();
  EXPECT_EQ(fileBytes(), before);
}

TEST_F(DbFixture, FolderThatCannotHoldTheFileFailsToOpen) {
  // SQLite creates a missing file but not a missing folder, so the open itself fails.
  device.folder = dir + "/missing/";
  EXPECT_EQ(db->dbInitialize(kFile), 0);
  EXPECT_TRUE(device.logged("[DB ERR]"));
  EXPECT_EQ(db->getPrinterNameArray({"K1"}), Names{"K1"});
  EXPECT_EQ(db->getPresetNameArray("K1"), kDefaults);
  EXPECT_EQ(db->updatePrinterName("K1", "x"), 3);
}

}  // namespace
