// The runner's commands: set-up of the recorded services and the engine, and the answer to each
// command line of the protocol.
#include "apps/cli/runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>
#include <utility>

#include "engine/field_values.h"
#include "engine/file_store.h"
#include "engine/inspect.h"
#include "engine/report_text.h"
#include "engine/store_path.h"
#include "game/feedback/feedback.h"

namespace cli {

namespace {

// Passes pages to the system browser as well as recording them, for `--open-pages`.
class BothBrowsers final : public platform::Browser {
 public:
  // Keeps references only, so both browsers must outlive this object.
  BothBrowsers(platform::Browser& first, platform::Browser& second)
      : first_(first), second_(second) {}
  // Runner::create passes the recorder as `first`, so a page is noted before the system is asked
  // to show it.
  void open(std::string_view address) override {
    first_.open(address);
    second_.open(address);
  }

 private:
  platform::Browser& first_;
  platform::Browser& second_;
};

// `empty` stands in for a list with no items, so an answer can say "none" where it would otherwise
// be a blank line.
std::string joined(const std::vector<std::string>& items, const char* separator,
                   const char* empty) {
  if (items.empty()) return empty;
  std::string out;
  for (const auto& item : items) {
    if (!out.empty()) out += separator;
    out += item;
  }
  return out;
}

// A recorder's answer: its entries comma separated, led by how many older ones it had to drop.
std::string recordedAnswer(const std::vector<std::string>& entries, std::size_t dropped) {
  // Entries a and b with 3 dropped give "dropped 3: a,b"; with none dropped, just "a,b".
  const std::string list = joined(entries, ",", "none");
  return dropped ? "dropped " + std::to_string(dropped) + ": " + list : list;
}

// Reads one line into `line` (without its newline), refusing to read more than kMaxLineBytes.
enum class LineRead { Line, End, TooLong };
// Works on the stream's buffer directly, so the end shows in the returned value and not in the
// stream's state flags. A last line without a newline still comes back as Line, and the call after
// it gives End.
LineRead readLine(std::istream& in, std::string& line) {
  line.clear();
  for (std::streambuf* buffer = in.rdbuf();;) {
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) return line.empty() ? LineRead::End : LineRead::Line;
    if (c == '\n') return LineRead::Line;
    // Tested before the byte is added: a line of exactly 65536 bytes passes if a newline follows,
    // and the next byte makes it TooLong. `line` then holds the first 65536 bytes for the error
    // message.
    if (line.size() == kMaxLineBytes) return LineRead::TooLong;
    line.push_back(static_cast<char>(c));
  }
}

// Splits at all whitespace, the carriage return included, so scripts with Windows line ends give
// the same words.
std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Everything after the first `skip` words of the line, trimmed.
std::string restOfLine(const std::string& line, std::size_t skip) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < skip; ++i) {
    // When the line runs out here, `at` is npos, the next search returns npos as well, and the one
    // test below covers both cases.
    at = line.find_first_not_of(" \t", at);
    at = line.find_first_of(" \t", at);
    if (at == std::string::npos) return "";
  }
  at = line.find_first_not_of(" \t", at);
  if (at == std::string::npos) return "";
  // Blanks inside the value are kept and only its ends are trimmed: "set A.b  x  y" with two words
  // skipped gives "x  y". The carriage return of a Windows line end goes too.
  auto end = line.find_last_not_of(" \t\r");
  return line.substr(at, end - at + 1);
}

// The whole text must be the number: "12x", "", a leading plus sign and a value too large for the
// type all fail. For floating types "inf" and "nan" do parse, so callers must check the range
// themselves.
template <class Number>
bool parseNumber(const std::string& text, Number& out) {
  auto result = std::from_chars(text.data(), text.data() + text.size(), out);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// The feedback caption's object: its sound is reported with its line on `feedback`, not among the
// game's sounds, so that a tap answered by a caption leaves `sounds` as it was.
constexpr std::string_view kFeedbackObject = "Feedback";
constexpr std::string_view kLinePrefix = "game_say_";

// The colon must follow the name directly, so sounds of an object called "Feedback2" stay in the
// list.
std::vector<std::string> withoutFeedback(std::vector<std::string> sounds) {
  std::erase_if(sounds, [](const std::string& s) {
    return s.size() > kFeedbackObject.size() &&
           s.compare(0, kFeedbackObject.size(), kFeedbackObject) == 0 &&
           s[kFeedbackObject.size()] == ':';
  });
  return sounds;
}

// The lines the caption said since last asked, by their name in the feedback table.
std::vector<std::string> takeFeedback(engine::Engine& e) {
  std::vector<std::string> lines;
  engine::Object* holder = e.object(kFeedbackObject);
  auto* feedback = holder ? holder->getComponent<game::Feedback>() : nullptr;
  // A scene without the caption is no error; the command then answers "none".
  if (!feedback) return lines;
  // Emptying the field as it is read makes sure each line is reported once.
  std::string said = std::exchange(feedback->said, {});
  for (std::size_t at = 0; at < said.size();) {
    // For "game_say_a,game_say_b" the first end is 10 and the next start 11; the second search
    // finds no comma, so the end is clipped to the size, 21, and the start of 22 ends the loop.
    // The result is "a" and "b".
    std::size_t end = std::min(said.find(',', at), said.size());
    std::string line = said.substr(at, end - at);
    if (line.rfind(kLinePrefix, 0) == 0) line.erase(0, kLinePrefix.size());
    lines.push_back(std::move(line));
    at = end + 1;
  }
  return lines;
}

}  // namespace

// Builds the services first and the engine over them last, since the engine receives their
// addresses. Any failure sets `error` and returns null, and the half-built runner is freed on the
// way out.
std::unique_ptr<Runner> Runner::create(const platform::GameModule& game, const RunOptions& options,
                                       std::string& error) {
  // The constructor is private, which rules out std::make_unique.
  std::unique_ptr<Runner> r(new Runner());
  r->options_ = options;
  // Written as a negated range so that a NaN, for which both comparisons are false, is refused
  // too. The 0 that main stores for an unusable `--dt` also ends here.
  if (!(options.dt > 0 && options.dt <= 1)) {
    error = "--dt must be a number of seconds above 0 and at most 1";
    return nullptr;
  }
  auto config = engine::parseAdSimConfig(options.adSettings, &error);
  if (!config) {
    error = "--ads: " + error;
    return nullptr;
  }
  r->ads_ = std::make_unique<engine::SimulatedAdClient>(*config);
  // Store problems go to standard error, because standard output carries the protocol and an extra
  // line there would put a driving program out of step.
  auto report = [](std::string_view line) { std::cerr << line << std::endl; };
  if (options.memoryStore) {
    r->store_ = std::make_unique<engine::MemoryStore>();
  } else {
    const std::filesystem::path file =
        options.storeFile ? std::filesystem::path(*options.storeFile) : engine::defaultStorePath();
    // Checked before the store is built, so that a file that cannot be used stops the run with a
    // message.
    if (auto problem = engine::progressFileProblem(file); !problem.empty()) {
      error = "--store " + file.string() + ": " + problem;
      return nullptr;
    }
    r->store_ = std::make_unique<engine::FileStore>(file, report);
  }
  if (options.openPages) {
    static engine::SystemBrowser system(r->log_);
    r->browser_ = std::make_unique<BothBrowsers>(r->recordedPages_, system);
  }
  r->classes_ = std::make_unique<engine::ClassCatalog>(game.classes);
  // `browser_` is set only for `--open-pages`; otherwise the recorder serves alone. Both ways
  // record the page, so `opened` answers the same.
  engine::Services services{r->store_.get(), r->browser_ ? r->browser_.get() : &r->recordedPages_,
                            &r->log_, r->ads_.get(), &r->audio_};
  r->engine_ = std::make_unique<engine::Engine>(options.contentDir, *r->classes_, services);
  // The language is settled before the first scene loads, and one without texts fails the whole
  // set-up.
  if (!r->engine_->setLanguage(options.language)) {
    error = "--lang: the content has no texts in '" + options.language + "' (" +
            options.contentDir + "/text/" + options.language + ".json)";
    return nullptr;
  }
  const std::string first = options.scene.empty() ? r->engine_->startScene() : options.scene;
  auto faults = r->engine_->loadSceneNow(first);
  if (!faults.empty()) {
    error = joined(faults, "\n", "");
    return nullptr;
  }
  return r;
}

// Members are destroyed in reverse order of declaration, so `engine_`, declared last in the
// header, goes before the services it points to. Keep it last.
Runner::~Runner() = default;

// A failed command does not stop the script; it only fixes the exit status at 1. An overlong line
// is the exception and ends the run.
int Runner::executeAll(std::istream& in, std::ostream& out) {
  int status = 0;
  std::string line;
  for (LineRead read; (read = readLine(in, line)) != LineRead::End;) {
    if (read == LineRead::TooLong) {
      // What follows may never end (a device, a stream without newlines): the script stops here.
      out << "error: line too long (more than " << kMaxLineBytes
          << " bytes): " << engine::quotedForReport(line) << std::endl;
      return 1;
    }
    if (!execute(line, out)) status = 1;
  }
  return status;
}

bool Runner::execute(const std::string& line, std::ostream& out) {
  const auto words = splitWords(line);
  // These lines get no answer at all, so a program driving the runner must not wait for one.
  if (words.empty() || words[0][0] == '#') return true;  // blank lines and comments in scripts
  std::vector<std::string> extra;
  std::string reply = answer(words, line, extra);
  // A fault raised while the command ran (a delayed call of a missing method, a scene that
  // would not load) makes the command's answer an error.
  auto faults = engine_->takeFaults();
  // The command's own error takes precedence. The faults have been taken from the engine either
  // way, so they do not spill into the next command's answer.
  if (!faults.empty() && reply.rfind("error: ", 0) != 0) {
    reply = "error: " + joined(faults, "; ", "");
    // An error is a single line, so lines gathered for `buttons` or `log` are discarded.
    extra.clear();
  }
  out << reply << '\n';
  for (const auto& e : extra) out << e << '\n';
  out.flush();
  // Failure is recognised by this prefix alone, so every failing reply must begin with exactly
  // "error: ".
  return reply.rfind("error: ", 0) != 0;
}

// Returns the first answer line and puts any further ones in `extra`. `w` must hold at least one
// word, which execute() ensures, and `line` is the raw text, needed where blanks matter.
std::string Runner::answer(const std::vector<std::string>& w, const std::string& line,
                           std::vector<std::string>& extra) {
  auto error = [](const std::string& what) { return "error: " + what; };
  // `count` includes the command word itself; an empty result means the number of words is right.
  auto expect = [&](std::size_t count, const char* usage) {
    return w.size() == count ? std::string() : error("usage: " + std::string(usage));
  };
  engine::Engine& e = *engine_;
  const std::string& command = w[0];
  // Names, paths, counts and keys are short; only the value of `set` may be long. Longer words
  // name nothing and are refused before any lookup quotes them back.
  const std::size_t namedWords = command == "set" ? std::min<std::size_t>(w.size(), 2) : w.size();
  for (std::size_t i = 0; i < namedWords; ++i)
    if (w[i].size() > kMaxWordBytes)
      return error(engine::quotedForReport(w[i]) + " is longer than " +
                   std::to_string(kMaxWordBytes) + " bytes");

  // Both commands come down to a number of whole frames. `advance` rounds up, after taking off a
  // sliver so that float error adds no frame: 0.7 seconds at a dt of 0.7 divides to about
  // 1.00000002, because the float is slightly below 0.7, and still gives 1 frame instead of 2.
  if (command == "frames" || command == "advance") {
    if (auto u = expect(2, command == "frames" ? "frames N" : "advance SECONDS"); !u.empty())
      return u;
    long frames = 0;
    double seconds = 0;
    // The negated test refuses negative times and NaN. An infinite time passes here and is stopped
    // by the frame limit below.
    if (command == "frames" ? !parseNumber(w[1], frames) || frames < 0
                            : !parseNumber(w[1], seconds) || !(seconds >= 0))
      return error("'" + w[1] + "' is no count");
    // Counted in double first: a huge or infinite time must be refused before it becomes a
    // frame count.
    const double count =
        command == "frames" ? static_cast<double>(frames) : std::ceil(seconds / options_.dt - 1e-6);
    if (!(count <= kMaxFrames))
      return error("at most " + std::to_string(kMaxFrames) + " frames" +
                   (command == "advance" ? " (" + engine::formatFloat(kMaxFrames * options_.dt) +
                                               " seconds at this --dt)"
                                         : ""));
    for (long i = 0; i < static_cast<long>(count); ++i) e.frame(options_.dt);
    return "ok";
  }
  if (command == "load") {
    if (auto u = expect(2, "load SCENE"); !u.empty()) return u;
    auto faults = e.loadSceneNow(w[1]);
    return faults.empty() ? "ok" : error(joined(faults, "; ", ""));
  }
  if (command == "scene") return e.scene()->name;
  // Infinite and NaN coordinates parse as numbers, so they are refused separately. The answer is
  // "ok" even when the tap meets no button.
  if (command == "tap") {
    float x, y;
    if (w.size() != 3 || !parseNumber(w[1], x) || !parseNumber(w[2], y) || !std::isfinite(x) ||
        !std::isfinite(y))
      return error("usage: tap X Y");
    e.tap(x, y);
    return "ok";
  }
  if (command == "press") {
    if (auto u = expect(2, "press NAME"); !u.empty()) return u;
    auto problem = e.press(w[1]);
    return problem.empty() ? "ok" : error(problem);
  }
  if (command == "call") {
    if (auto u = expect(2, "call OBJECT.METHOD"); !u.empty()) return u;
    // Splits at the last dot, so an object's name may hold dots itself: "a.b.Go" calls Go on
    // "a.b".
    auto dot = w[1].rfind('.');
    if (dot == std::string::npos) return error("usage: call OBJECT.METHOD");
    auto problem = e.callHandler(w[1].substr(0, dot), w[1].substr(dot + 1));
    return problem.empty() ? "ok" : error(problem);
  }
  if (command == "buttons") {
    for (engine::Object* b : e.buttons()) {
      const engine::Rect r = e.visibleRect(*b);
      // Lists a button only if a tap at its centre would reach it: one at (10, 20) sized 100 by 40
      // is tried at (60, 40) and left out when something else receives that tap.
      if (r.empty() || e.hit(r.x + r.w / 2, r.y + r.h / 2).receiver != b) continue;
      std::string handlers;
      for (const auto& binding : b->bindings()) handlers += " " + binding.label;
      extra.push_back(std::string(b->name()) + " (" + engine::formatFloat(r.x) + ", " +
                      engine::formatFloat(r.y) + ", " + engine::formatFloat(r.w) + ", " +
                      engine::formatFloat(r.h) + ")" + (handlers.empty() ? " -" : handlers));
    }
    return std::to_string(extra.size());
  }
  if (command == "get") {
    if (auto u = expect(2, "get PATH"); !u.empty()) return u;
    std::string value;
    auto problem = getPath(e, w[1], value);
    return problem.empty() ? value : error(problem);
  }
  if (command == "set") {
    if (w.size() < 3) return error("usage: set PATH VALUE");
    // The value comes from the raw line and not from the words, so runs of blanks inside it
    // survive.
    auto problem = setPath(e, w[1], restOfLine(line, 2));
    return problem.empty() ? "ok" : error(problem);
  }
  if (command == "store") {
    const std::string sub = w.size() > 1 ? w[1] : "";
    if (sub == "get" && w.size() == 3) {
      auto key = store_->key(w[2]);
      return store_->contains(key) ? std::to_string(store_->read(key)) : "none";
    }
    if (sub == "set" && w.size() == 4) {
      int value;
      // A number beyond the range of int fails to parse and gets this same answer.
      if (!parseNumber(w[3], value)) return error(engine::quotedForReport(w[3]) + " is no integer");
      store_->write(w[2], value);
      return "ok";
    }
    if (sub == "erase" && w.size() == 2) {
      store_->eraseAll();
      return "ok";
    }
    if (sub == "dump" && w.size() == 2) {
      std::vector<std::string> pairs;
      for (const auto& [key, value] : store_->entries())
        pairs.push_back(key + "=" + std::to_string(value));
      return joined(pairs, ",", "none");
    }
    return error("usage: store get KEY | store set KEY N | store erase | store dump");
  }
  if (command == "language") {
    if (w.size() == 1) return std::string(e.language());
    if (auto u = expect(2, "language | language LANG"); !u.empty()) return u;
    return e.setLanguage(w[1]) ? "ok" : error("the content has no texts in '" + w[1] + "'");
  }
  if (command == "file") {
    if (auto u = expect(2, "file NAME"); !u.empty()) return u;
    engine::Object* object = e.object(w[1]);
    if (!object) return error("no object named '" + w[1] + "'");
    if (!object->image()) return error(w[1] + " has no image");
    // The cast relies on the engine's pictures all being PictureAsset objects. An image with no
    // picture set answers "none", while an object without an image is an error.
    const auto* picture = static_cast<const engine::PictureAsset*>(object->image()->picture());
    return picture ? picture->file() : "none";
  }
  std::size_t dropped = 0;
  std::vector<std::string> taken;
  if (command == "sounds" || command == "opened" || command == "ads") {
    // The caption's sounds are filtered after the recorder has reported its drops, so the dropped
    // count is not filtered.
    taken = command == "sounds"   ? withoutFeedback(audio_.take(&dropped))
            : command == "opened" ? recordedPages_.take(&dropped)
                                  : ads_->takeCalls(&dropped);
    return recordedAnswer(taken, dropped);
  }
  if (command == "feedback") return joined(takeFeedback(e), ",", "none");
  if (command == "log") {
    extra = log_.take(&dropped);
    // The count leads so that a reader knows how many lines follow: "2 (5 earlier lines dropped)"
    // is followed by two.
    return std::to_string(extra.size()) +
           (dropped ? " (" + std::to_string(dropped) + " earlier lines dropped)" : "");
  }
  // The word quoted here is bounded, since longer ones were refused at the top.
  return error("unknown command '" + command + "'");
}

}  // namespace cli
