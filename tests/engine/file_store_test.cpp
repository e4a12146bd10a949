// The progress file: what survives a reopen, when a save happens, how a bad file is reported and
// kept aside, what a blocked folder does, and that a kill at any moment of play leaves a file that
// loads whole. Every test works in a temp folder of its own.
#include "engine/file_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/progress_text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, int>>;
using std::chrono::hours;
using std::chrono::milliseconds;

// Binary mode keeps every byte, so "\r\n" and NUL compare exactly as they are on disk. A missing
// file reads as empty text.
std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The stream is a temporary that closes at the end of the statement,
// so the text is on disk for whatever opens the file next.
void writeText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A directory iterator gives names in no fixed order, so they are sorted to compare with a fixed
// list. Dot files are listed too, which lets a test notice leftover temp files.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Returns 0 when the file can't be examined. A new file renamed over the old one has its own inode
// number, so an unchanged number shows that no such swap took place.
ino_t inodeOf(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

class FileStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "file_store_test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX inside the string itself, so the pattern holds the real folder
    // name only after this call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    path_ = folder_ / "progress.store";
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The one-hour default keeps tick() from saving during a test, so a save comes from flushNow()
  // or from the store's destruction. Each line is copied into reports_, which gathers the reports
  // of every store the test opens.
  std::unique_ptr<FileStore> open(FileStore::Clock::duration saveInterval = hours(1)) {
    return std::make_unique<FileStore>(
        path_, [this](std::string_view line) { reports_.emplace_back(line); }, saveInterval);
  }

  // Files the store kept aside, oldest name first.
  std::vector<std::string> keptAside() const {
    std::vector<std::string> kept;
    for (const std::string& name : namesIn(folder_))
      if (name.starts_with("progress.store.corrupt-")) kept.push_back(name);
    return kept;
  }

  fs::path folder_;
  fs::path path_;
  std::vector<std::string> reports_;
};

TEST_F(FileStoreTest, ProgressSurvivesAReopen) {
  // Listed in the byte order in which entries() returns names, capitals first, so the two lists
  // compare directly. The values include both ends of the int range and a 0, which must come back
  // as a present key.
  const Entries saved{{"Tama", INT_MIN}, {"coin", 0}, {"tama4_In", 1}, {"wallNo", INT_MAX}};
  {
    // The inner block destroys the store, and that saves it, before the file is opened again.
    auto store = open();
    for (const auto& [name, value] : saved) store->write(name, value);
    // Asking for a handle writes no value, so this name must not turn up in the reopened list.
    store->key("neverWritten");
  }
  auto reopened = open();
  EXPECT_EQ(reopened->entries(), saved);
  EXPECT_FALSE(reopened->changed());
  EXPECT_TRUE(reports_.empty());
}

// Players' saves must keep loading as the code changes, so the format is pinned here.
TEST_F(FileStoreTest, FileTextIsTheDocumentedFormat) {
  // The last line counts the entries: three of them give "end 3".
  const std::string text = "escape-progress 1\nTama=-5\ncoin=0\nwallNo=3\nend 3\n";
  writeText(path_, text);
  {
    auto store = open();
    EXPECT_EQ(store->entries(), (Entries{{"Tama", -5}, {"coin", 0}, {"wallNo", 3}}));
    // The value goes to 4 and back to 3, so the file must end up with the same text whether or not
    // closing the store writes it again.
    store->write("wallNo", 4);
    store->write("wallNo", 3);
  }
  EXPECT_EQ(readText(path_), text);
  EXPECT_TRUE(reports_.empty());
}

TEST_F(FileStoreTest, MissingFileIsAnEmptyStoreAndStaysUnwrittenUntilAChange) {
  auto store = open();
  EXPECT_TRUE(store->entries().empty());
  store->flushNow();
  EXPECT_FALSE(fs::exists(path_));
  EXPECT_TRUE(reports_.empty());
}

TEST_F(FileStoreTest, SaveCreatesMissingFolders) {
  // open() reads path_ when it is called, so the deeper path has to be set first.
  path_ = folder_ / "data" / "new-year-house-escape" / "progress.store";
  // The temporary store lives until the end of this statement and saves as it is destroyed, so the
  // next open() finds the value on disk.
  open()->write("wallNo", 2);
  EXPECT_EQ(open()->read("wallNo"), 2);
  EXPECT_TRUE(reports_.empty());
}

TEST_F(FileStoreTest, EraseAllIsSavedToo) {
  open()->write("wallNo", 2);
  open()->eraseAll();
  EXPECT_TRUE(open()->entries().empty());
}

TEST_F(FileStoreTest, WritingTheLoadedValuesDoesNotRewriteTheFile) {
  open()->write("wallNo", 2);
  // Taken after the first store has closed, so it belongs to the finished save.
  const ino_t before = inodeOf(path_);
  auto store = open();
  store->write("wallNo", 2);
  store->flushNow();
  EXPECT_EQ(inodeOf(path_), before);
}

TEST_F(FileStoreTest, TickWaitsForTheSaveIntervalButFlushNowDoesNot) {
  auto slow = open(hours(1));
  slow->write("wallNo", 1);
  // Even the first change waits: no file exists yet, and tick() must not create one before the
  // hour is over.
  slow->tick();
  EXPECT_FALSE(fs::exists(path_));
  slow->flushNow();
  EXPECT_EQ(readText(path_), "escape-progress 1\nwallNo=1\nend 1\n");
  // The second change shows that the wait also holds after a save: the file keeps 1 until
  // flushNow().
  slow->write("wallNo", 2);
  slow->tick();
  EXPECT_EQ(readText(path_), "escape-progress 1\nwallNo=1\nend 1\n");
  slow->flushNow();
  EXPECT_EQ(readText(path_), "escape-progress 1\nwallNo=2\nend 1\n");

  // With a zero interval a save is due at the first tick. The slow store is still open, but it was
  // flushed just above and has no newer value of its own to save.
  auto eager = open(FileStore::Clock::duration::zero());
  eager->write("wallNo", 3);
  eager->tick();
  EXPECT_EQ(readText(path_), "escape-progress 1\nwallNo=3\nend 1\n");
}

TEST_F(FileStoreTest, KeyThatCannotBeSavedIsReportedOnceAndKeptInMemoryOnly) {
  {
    auto store = open();
    // The space makes the name unfit for the file. Two writes to it must give one report, while
    // the latest value stays readable.
    store->write("bad key", 5);
    store->write("bad key", 6);
    store->write("wallNo", 1);
    EXPECT_EQ(store->read("bad key"), 6);
  }
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_NE(reports_[0].find("'bad key'"), std::string::npos) << reports_[0];
  // The good key is saved although the bad one is left out. A report count still at 1 shows that
  // the file loads without complaint, so its end line counts only the entries written.
  EXPECT_EQ(open()->entries(), (Entries{{"wallNo", 1}}));
  EXPECT_EQ(reports_.size(), 1u);
}

TEST_F(FileStoreTest, LeftoversOfAKilledSaveAreRemovedAtOpen) {
  // The name has the form of a save's temp file: a leading dot, the store's file name, then
  // ".tmp-" and a random ending.
  writeText(folder_ / ".progress.store.tmp-Ab12Cd", "escape-progress 1\n");
  writeText(folder_ / "other.txt", "not ours");
  // This store opens and closes with no change, so it writes no progress file and only the foreign
  // file is left in the folder.
  open();
  EXPECT_EQ(namesIn(folder_), (std::vector<std::string>{"other.txt"}));
}

struct CorruptCase {
  const char* what;
  std::string text;
  std::string place;  // the part of the report that says what is wrong where
};
// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the text.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.what; }

class FileStoreCorruptTest : public FileStoreTest,
                             public testing::WithParamInterface<CorruptCase> {};

TEST_P(FileStoreCorruptTest, IsReportedKeptAsideAndPlayStartsEmpty) {
  writeText(path_, GetParam().text);
  auto store = open();

  ASSERT_EQ(reports_.size(), 1u);
  const std::string& report = reports_[0];
  // A report has to stay on one line even when the bad file has line breaks or control bytes in
  // it.
  EXPECT_EQ(report.find('\n'), std::string::npos) << report;
  EXPECT_NE(report.find(path_.string()), std::string::npos) << report;
  EXPECT_NE(report.find(GetParam().place), std::string::npos) << report;
  EXPECT_TRUE(store->entries().empty());

  const std::vector<std::string> kept = keptAside();
  ASSERT_EQ(kept.size(), 1u);
  // The report must name the kept file, so that the user can find it, and its bytes must be those
  // that were refused.
  EXPECT_NE(report.find(kept[0]), std::string::npos) << report;
  EXPECT_EQ(readText(folder_ / kept[0]), GetParam().text);

  // With the bad file out of the way the store saves normally again, and the next open adds no
  // second report.
  store->write("wallNo", 1);
  store->flushNow();
  EXPECT_EQ(open()->read("wallNo"), 1);
  EXPECT_EQ(reports_.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileStoreCorruptTest,
    testing::Values(
        CorruptCase{"Empty", "", "empty file"},
        CorruptCase{"Garbage",
                    std::string("\x7f"
                                "ELF\x01\x02\n\0\xff",
                                9),
                    "line 1:"},
        CorruptCase{"UnknownHeader", "escape-progress 2\nwallNo=1\nend 1\n", "line 1:"},
        CorruptCase{"WindowsLineEnds", "escape-progress 1\r\nend 0\r\n", "line 1:"},
        CorruptCase{"NoEquals", "escape-progress 1\nwallNo 1\nend 1\n", "line 2:"},
        CorruptCase{"BadNumber", "escape-progress 1\ncoin=0\nwallNo=1x\nend 2\n", "line 3:"},
        CorruptCase{"EmptyNumber", "escape-progress 1\nwallNo=\nend 1\n", "line 2:"},
        CorruptCase{"NumberTooBig", "escape-progress 1\nwallNo=2147483648\nend 1\n", "line 2:"},
        CorruptCase{"LeadingZero", "escape-progress 1\nwallNo=01\nend 1\n", "line 2:"},
        CorruptCase{"MinusZero", "escape-progress 1\nwallNo=-0\nend 1\n", "line 2:"},
        CorruptCase{"CountWithALeadingZero", "escape-progress 1\nwallNo=1\nend 01\n", "line 3:"},
        CorruptCase{"BadKeyName", "escape-progress 1\nwall-No=1\nend 1\n", "line 2:"},
        CorruptCase{"RepeatedKey", "escape-progress 1\nwallNo=1\nwallNo=2\nend 2\n", "line 3:"},
        CorruptCase{"NoEndLine", "escape-progress 1\nwallNo=1\n", "after line 2, no end line"},
        CorruptCase{"CutInMidLine", "escape-progress 1\nwallNo=1\nen", "line 3:"},
        CorruptCase{"EndLineWithoutNewline", "escape-progress 1\nwallNo=1\nend 1", "line 3:"},
        CorruptCase{"WrongCount", "escape-progress 1\nwallNo=1\nend 2\n", "line 3:"},
        CorruptCase{"BadCount", "escape-progress 1\nend one\n", "line 2:"},
        CorruptCase{"TextAfterEnd", "escape-progress 1\nend 0\nwallNo=1\n", "line 3:"}),
    [](const testing::TestParamInfo<CorruptCase>& info) { return info.param.what; });

// One damaged line in the current save (a sync tool's line ends, a flipped bit, a cut) costs only
// what the last save added: the save before it comes back, with one line saying so.
TEST_F(FileStoreTest, ADamagedSaveGivesBackThePreviousOne) {
  // Each damage edits "escape-progress 1\nhaveItem5=1\nwallNo=1\nend 2\n". Flipping 0x40 turns the
  // first value from '1' (0x31) into 'q' (0x71). The "\r" goes on the header line only. Cutting 3
  // bytes leaves a bare "end" with no newline. Erasing the 9 bytes of "wallNo=1\n" leaves one
  // entry where the end line counts two.
  const std::pair<const char*, std::function<void(std::string&)>> damages[] = {
      {"a flipped bit", [](std::string& text) { text[text.find("=1") + 1] ^= 0x40; }},
      {"Windows line ends", [](std::string& text) { text.insert(text.find('\n'), "\r"); }},
      {"a line cut short", [](std::string& text) { text.resize(text.size() - 3); }},
      {"a line lost", [](std::string& text) { text.erase(text.find("wallNo"), 9); }},
  };
  for (const auto& [what, damage] : damages) {
    SCOPED_TRACE(what);
    // Starting from an empty folder keeps the files of one damage from being counted in the next.
    fs::remove_all(folder_);
    fs::create_directory(folder_);
    reports_.clear();
    // This save holds haveItem5 alone. The second run's save replaces it and keeps it as the
    // previous one, which is why wallNo is missing after the recovery.
    open()->write("haveItem5", 1);  // the first run
    {
      auto store = open();  // the second run
      store->write("wallNo", 1);
    }
    std::string text = readText(path_);
    damage(text);
    writeText(path_, text);

    auto store = open();
    EXPECT_EQ(store->entries(), (Entries{{"haveItem5", 1}}));
    ASSERT_EQ(reports_.size(), 1u);
    // The report gives the damaged line of the current file as well as the name of the save that
    // was loaded instead.
    EXPECT_NE(reports_[0].find(path_.string() + ": line "), std::string::npos) << reports_[0];
    EXPECT_NE(reports_[0].find("loaded the previous save, progress.store.previous"),
              std::string::npos)
        << reports_[0];
    const std::vector<std::string> kept = keptAside();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readText(folder_ / kept[0]), text);
    // The progress that came back is saved as the current file at once.
    EXPECT_EQ(parseProgress(readText(path_)).entries, (Entries{{"haveItem5", 1}}));
  }
}

TEST_F(FileStoreTest, WithBothSavesDamagedPlayStartsEmptyAndBothAreKeptAside) {
  // The two files are bad in different ways, a malformed number and a missing end line, so the
  // single report can be checked for both causes.
  writeText(path_, "escape-progress 1\nwallNo=1x\nend 1\n");
  writeText(folder_ / "progress.store.previous", "escape-progress 1\nwallNo=1\n");
  EXPECT_TRUE(open()->entries().empty());
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_NE(reports_[0].find("line 2: bad number"), std::string::npos) << reports_[0];
  EXPECT_NE(reports_[0].find("the previous save " + path_.string() + ".previous: cut short"),
            std::string::npos)
      << reports_[0];
  EXPECT_NE(reports_[0].find("starting with empty progress"), std::string::npos) << reports_[0];
  // Only the current file's kept name starts with the prefix keptAside() looks for. The previous
  // save is kept under another name, so the folder holds two files while this count is 1.
  EXPECT_EQ(keptAside().size(), 1u);
  EXPECT_EQ(namesIn(folder_).size(), 2u);  // both kept aside, nothing else
}

TEST_F(FileStoreTest, KeptFilesNeverReplaceEachOther) {
  // Both files are put aside within moments of each other, so their kept names must differ even
  // then.
  writeText(path_, "first bad file\n");
  open();
  writeText(path_, "second bad file\n");
  open();

  const std::vector<std::string> kept = keptAside();
  ASSERT_EQ(kept.size(), 2u);
  std::vector<std::string> texts{readText(folder_ / kept[0]), readText(folder_ / kept[1])};
  // Sorting the texts keeps the test from depending on which kept name comes first.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"first bad file\n", "second bad file\n"}));
  EXPECT_EQ(reports_.size(), 2u);
}

// Something else than a file in the store's place (a folder, a FIFO that would hang a read) is
// the user's: it is reported, never opened for progress, written over or moved aside.
TEST_F(FileStoreTest, APathThatIsNoRegularFileIsLeftAloneAndProgressStaysInMemory) {
  const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
  };
  for (const auto& [what, make] : cases) {
    fs::remove_all(path_);
    reports_.clear();
    make(path_);
    // Remembered so that the check after the store has closed can tell whether the folder or FIFO
    // was replaced.
    const fs::file_type type = fs::status(path_).type();
    EXPECT_NE(progressFileProblem(path_), "") << what;
    {
      // The reports are counted after this block, so one line has to cover the open, the failed
      // flush and the closing of the store.
      auto store = open();
      store->write("wallNo", 1);
      store->flushNow();
      EXPECT_EQ(store->read("wallNo"), 1) << what;
    }
    ASSERT_EQ(reports_.size(), 1u) << what;
    EXPECT_NE(reports_[0].find(path_.string() + ": "), std::string::npos) << reports_[0];
    EXPECT_NE(reports_[0].find("kept in memory only"), std::string::npos) << reports_[0];
    EXPECT_EQ(fs::status(path_).type(), type) << what;
    EXPECT_TRUE(keptAside().empty()) << what;
  }
  fs::remove_all(path_);
  EXPECT_EQ(progressFileProblem(path_), "");  // nothing there yet: a first start
}

struct BlockCase {
  const char* what;
  // Makes saving to `path` fail and returns what must be removed to let it succeed again.
  std::function<fs::path(const fs::path& path)> block;
};
// As for CorruptCase, the test output shows the case name.
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.what; }

class FileStoreBlockedTest : public FileStoreTest, public testing::WithParamInterface<BlockCase> {};

TEST_P(FileStoreBlockedTest, FailedSaveIsReportedOnceAndKeepsProgressInMemory) {
  // One folder deeper than in the other tests, so that a case can put a file where the "save"
  // folder belongs.
  path_ = folder_ / "save" / "progress.store";
  auto store = open();
  // Blocked only after the open, so the open finds nothing wrong and the single report comes from
  // saving.
  const fs::path blocker = GetParam().block(path_);
  store->write("wallNo", 2);
  store->flushNow();
  // A new value and a second failed flush must not add a second report.
  store->write("coin", 1);
  store->flushNow();

  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_NE(reports_[0].find(path_.string()), std::string::npos) << reports_[0];
  // The values stay marked as unsaved, and the flush after the blocker is removed relies on that
  // to write them.
  EXPECT_TRUE(store->changed());
  EXPECT_EQ(store->read("wallNo"), 2);
  // A failed save must also clean up its temp file, wherever under the folder it was made.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".progress.store.tmp-"));

  // With the cause gone, the same store saves both values at its next flush, with no reopening and
  // no new write.
  fs::remove_all(blocker);
  store->flushNow();
  EXPECT_FALSE(store->changed());
  EXPECT_EQ(open()->entries(), (Entries{{"coin", 1}, {"wallNo", 2}}));
  EXPECT_EQ(reports_.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileStoreBlockedTest,
                         testing::Values(BlockCase{"FolderIsAFile",
                                                   [](const fs::path& path) {
                                                     // An empty file takes the folder's name, so the
                                                     // folder can't be created.
                                                     writeText(path.parent_path(), "");
                                                     return path.parent_path();
                                                   }},
                                         BlockCase{"FileIsAFolder",
                                                   [](const fs::path& path) {
                                                     // The parent folder exists here, so a temp file can
                                                     // be created, but it can't take the place of a
                                                     // folder. This is the case in which a leftover temp
                                                     // file could appear.
                                                     fs::create_directories(path / "inside");
                                                     return path;
                                                   }}),
                         [](const testing::TestParamInfo<BlockCase>& info) {
                           return info.param.what;
                         });

// The child plays frames as the game does: every frame writes all its flags, then ticks. The
// values of one frame are all equal, so a loaded file shows at once whether it mixes frames.
constexpr int kFlags = 100;

// Runs in the forked child and never returns. The 2 ms interval makes saves frequent, so a random
// kill has a fair chance of landing inside one. The byte sent through readyPipe tells the parent
// that a whole first frame has been saved.
[[noreturn]] void playFramesUntilKilled(const fs::path& path, int readyPipe) {
  FileStore store(path, {}, milliseconds(2));
  std::vector<platform::Store::Key> flags;
  for (int i = 0; i < kFlags; ++i) flags.push_back(store.key("flag" + std::to_string(i)));
  // Ends the child by itself after 20 seconds if nobody kills it.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Goes on from the frame the last run left on disk. On a first run the flag is absent and reads
  // 0, so play starts at frame 1.
  for (int frame = store.read(flags[0]) + 1; std::chrono::steady_clock::now() < giveUp; ++frame) {
    for (platform::Store::Key flag : flags) store.write(flag, frame);
    store.tick();
    // True for the first frame only, as readyPipe is set to -1 below. The flush comes before the
    // byte, so the parent never kills before there is a file to load.
    if (readyPipe >= 0) {
      store.flushNow();
      const bool told = ::write(readyPipe, "r", 1) == 1;
      ::close(readyPipe);
      readyPipe = -1;
      // _exit skips the exit handlers and destructors copied from the test process by fork, which
      // must not run a second time in the child.
      if (!told) ::_exit(2);
    }
  }
  ::_exit(1);
}

TEST_F(FileStoreTest, KillAtAnyMomentLeavesOneWholeFrame) {
  // The seed is shown with a failure so that the same delays can be tried again, though the exact
  // moment of a kill still depends on scheduling.
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> killAfterMs(0, 150);

  // The runs share one folder, so each later child starts from the files a killed one left behind.
  for (int run = 0; run < 6; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      playFramesUntilKilled(path_, ready[1]);
    }
    ::close(ready[1]);
    char byte = 0;
    // The parent has closed its own copy of the write end, so a child that dies early gives end of
    // file here instead of a read that waits forever.
    const bool started = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    if (started) std::this_thread::sleep_for(milliseconds(killAfterMs(random)));
    ::kill(child, SIGKILL);
    // Waiting for the child makes sure it has stopped touching the folder before the files are
    // read.
    int status = 0;
    ::waitpid(child, &status, 0);
    // Checked only after the kill and the wait, so a failed check leaves no child running.
    ASSERT_TRUE(started);
    // Rules out a child that ended by itself, with code 1 after its time limit or 2 when it
    // couldn't report.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // Opening also removes temp files of the interrupted save, so the folder listing below must
    // show none.
    const Entries loaded = open()->entries();
    EXPECT_EQ(reports_, std::vector<std::string>{});
    ASSERT_EQ(loaded.size(), static_cast<std::size_t>(kFlags));
    // Each value is compared with the first one: a file mixing frames 41 and 42 would fail on the
    // flags that differ.
    const int frame = loaded[0].second;
    EXPECT_GE(frame, 1);
    for (const auto& [name, value] : loaded) EXPECT_EQ(value, frame) << name;
    // The save before it, once there was one, is whole as well and no newer.
    std::vector<std::string> names = namesIn(folder_);
    // The names are sorted and "progress.store" is a prefix of the previous save's name, so the
    // previous save is names[1].
    if (names.size() == 2) {
      const ParsedProgress previous = parseProgress(readText(folder_ / names[1]));
      EXPECT_EQ(previous.problem, "");
      ASSERT_EQ(previous.entries.size(), static_cast<std::size_t>(kFlags));
      EXPECT_LE(previous.entries[0].second, frame);
      // Dropped once checked, so that one comparison serves with and without a previous save.
      names.pop_back();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"progress.store"}));
  }
}

}  // namespace
}  // namespace engine
