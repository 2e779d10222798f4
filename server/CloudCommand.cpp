/*
 * Sorts the arguments into plain words and options, then runs the command named by the first word.
 * Adding a code opens the database file directly and needs no running server; serving builds
 * database, functions and server on top of each other and blocks until a stop signal. Both locate
 * the file through DatabaseFile, write only to the streams they are given and report their outcome
 * as the exit status.
 */
#include "server/CloudCommand.h"

#include <signal.h>

#include <charconv>
#include <chrono>
#include <exception>
#include <filesystem>
#include <optional>
#include <ostream>

#include "platform/services/Settings.h"
#include "platform/storage/Paths.h"
#include "server/CloudDatabase.h"
#include "server/CloudFunctions.h"
#include "server/CloudServer.h"

namespace {

constexpr const char* kUsage =
    "usage: wrenfold-cloud serve [--port P] [--host H] [--db FILE]\n"
    "       wrenfold-cloud add-code CODE gem AMOUNT [--db FILE]\n"
    "       wrenfold-cloud add-code CODE vip [--db FILE]\n";

constexpr int kMaxGemAmount = 1000000;

// The words keep their order, with the command at index 0. An empty optional means the option was
// not given, which lets defaults apply and lets a command refuse options it has no use for.
struct Options {
  std::vector<std::string> words;
  std::optional<std::string> port;
  std::optional<std::string> host;
  std::optional<std::string> db;
};

// Accepts the text only when the whole of it is a number within the inclusive range. "80x" stops
// at the x and is refused, as are an empty text, a leading space or plus sign, and a number too
// large for int.
std::optional<int> ParseInt(const std::string& text, int min, int max) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return std::nullopt;
  return value;
}

// False (with a message) for an option without its value or one given twice.
bool Parse(const std::vector<std::string>& args, Options& options, std::ostream& err) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::optional<std::string>* target = nullptr;
    if (args[i] == "--port") target = &options.port;
    if (args[i] == "--host") target = &options.host;
    if (args[i] == "--db") target = &options.db;
    // Anything that is not one of the three options counts as a word, even with leading dashes;
    // "serve --foo" is therefore two words, which Serve refuses.
    if (target == nullptr) {
      options.words.push_back(args[i]);
      continue;
    }
    // The next argument is taken as the value whatever it looks like, so "--port --host" sets the
    // port text to "--host". The increment below steps over the value, so it is not read again as
    // a word.
    if (i + 1 >= args.size() || target->has_value()) {
      err << "wrenfold-cloud: " << args[i] << " needs one value\n";
      return false;
    }
    *target = args[++i];
  }
  return true;
}

// The option wins over the setting, and the setting over the file in the data folder.
std::filesystem::path DatabaseFile(const Options& options) {
  if (options.db) return *options.db;
  const std::string setting = wf::Settings::GetString(wf::Settings::kCloudDatabase);
  if (!setting.empty()) return setting;
  return wf::Paths::DataFolder() / "cloud.sqlite3";
}

// Milliseconds since the system clock's epoch, the same unit as the server's default clock.
std::int64_t Now() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Needs a code that is not empty, since front and back have no meaning otherwise; AddCode tests
// that first. Spaces inside the code pass.
bool SurroundedBySpace(const std::string& code) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  return space(code.front()) || space(code.back());
}

int AddCode(const Options& options, std::ostream& out, std::ostream& err) {
  const std::vector<std::string>& w = options.words;
  // The word count is tested before w[2] is read. "add-code CODE gem 50" makes four words, the vip
  // form three.
  const bool gem = w.size() == 4 && w[2] == "gem";
  const bool vip = w.size() == 3 && w[2] == "vip";
  if (options.port || options.host || (!gem && !vip)) {
    err << kUsage;
    return 1;
  }
  const std::string& code = w[1];
  // The game trims what the player types, so a code with outer spaces could never be redeemed.
  if (code.empty() || code.size() > CloudFunctions::kMaxCodeBytes || SurroundedBySpace(code)) {
    err << "wrenfold-cloud: a code is 1 to " << CloudFunctions::kMaxCodeBytes
        << " bytes long and neither starts nor ends with a space\n";
    return 1;
  }
  CodeReward reward;
  // Type 1 is vip and 0 is gem; a vip reward keeps amount 0.
  reward.rewardType = vip ? 1 : 0;
  if (gem) {
    const std::optional<int> amount = ParseInt(w[3], 1, kMaxGemAmount);
    if (!amount) {
      err << "wrenfold-cloud: the gem amount is a whole number from 1 to " << kMaxGemAmount << "\n";
      return 1;
    }
    reward.amount = *amount;
  }
  try {
    // Opened only after every argument has passed, so a refused command creates no file.
    CloudDatabase database(DatabaseFile(options));
    // False means the code was there before, which is status 1; a database that fails throws and
    // gives status 2.
    if (!database.AddCode(code, reward, Now())) {
      err << "wrenfold-cloud: the code " << code << " exists already; it was left as it was\n";
      return 1;
    }
  } catch (const std::exception& e) {
    err << "wrenfold-cloud: " << e.what() << "\n";
    return 2;
  }
  out << "Added the code " << code << (vip ? " (ad-free)" : " (" + std::to_string(reward.amount) + " gems)") << "\n";
  return 0;
}

int Serve(const Options& options, std::ostream& out, std::ostream& err) {
  if (options.words.size() != 1) {
    err << kUsage;
    return 1;
  }
  const std::string portText = options.port ? *options.port
                                            : wf::Settings::GetString(wf::Settings::kCloudPort, std::to_string(CloudCommand::kDefaultPort));
  // The option and the setting go through the same check, so a bad setting stops the command too.
  // Port 0 is refused.
  const std::optional<int> port = ParseInt(portText, 1, 65535);
  if (!port) {
    err << "wrenfold-cloud: the port is a whole number from 1 to 65535, not \"" << portText << "\"\n";
    return 1;
  }
  const std::string host = options.host.value_or("127.0.0.1");
  const std::filesystem::path file = DatabaseFile(options);
  // The signals are waited for on this thread only; the server's threads inherit the mask.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Has to come before the server is created: a thread started earlier would not have the signals
  // blocked, and one delivered there could end the process without Stop. A signal that arrives
  // before sigwait stays pending and is picked up by it.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  try {
    // Each object works through the one before it; leaving the block destroys them in reverse, the
    // server first.
    CloudDatabase database(file);
    CloudFunctions functions(database);
    CloudServer server(functions);
    if (server.Start(host, *port) < 0) {
      err << "wrenfold-cloud: cannot listen on " << host << ":" << *port << " (in use?)\n";
      return 2;
    }
    // Flushed because this thread now blocks, and the line could otherwise sit in the buffer until
    // shutdown.
    out << "wrenfold-cloud: serving http://" << host << ":" << *port << "/ with the database " << file.string() << "\n"
        << std::flush;
    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
  } catch (const std::exception& e) {
    err << "wrenfold-cloud: " << e.what() << "\n";
    return 2;
  }
  return 0;
}

}  // namespace

int CloudCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Options options;
  if (!Parse(args, options, err)) return 1;
  // Options are no longer among the words, so "--db FILE serve" works like "serve --db FILE".
  if (!options.words.empty() && options.words[0] == "serve") return Serve(options, out, err);
  if (!options.words.empty() && options.words[0] == "add-code") return AddCode(options, out, err);
  err << kUsage;
  return 1;
}
