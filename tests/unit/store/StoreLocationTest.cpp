/*
 * Checks that a store path that cannot be used is refused with a StoreError naming the place, and
 * that nothing on disk changes. Each LocationCase builds one bad location inside a fresh
 * directory, and the test records the tree, opens the store in a forked child without root rights,
 * and records the tree again. The child sends the error text through a pipe and the kind of
 * outcome as its exit status. The parent puts the two together into an Outcome, so all assertions
 * run in the parent.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "FileBytes.h"
#include "engine/store/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

using engine::store::KeyValueStore;
using engine::store::StoreError;
namespace fs = std::filesystem;

// Serves as both the user id and the group id once the child gives up root.
constexpr uid_t Nobody = 65534;

// The kind travels as a process exit status, which keeps only the low 8 bits, so the enumerators
// must stay small and non-negative.
struct Outcome {
  enum Kind { ThrewStoreError, Opened, ThrewSomethingElse, CouldNotDropRoot } kind;
  std::string message;
};

// Opens the store in a child process that is not root, since root may write anywhere.
Outcome OpenUnprivileged(const fs::path& file) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {Outcome::ThrewSomethingElse, "pipe failed"};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    Outcome::Kind kind = Outcome::Opened;
    std::string message;
    // The order matters: groups go first and the user id last, because a process that has given up
    // uid 0 may no longer change its groups. A run that is not root to begin with skips all this
    // and opens the file as itself.
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(Nobody, Nobody, Nobody) != 0 ||
                             ::setresuid(Nobody, Nobody, Nobody) != 0)) {
      kind = Outcome::CouldNotDropRoot;
    } else {
      try {
        // The returned store is dropped at once; only whether opening throws matters here.
        KeyValueStore::Open(file);
      } catch (const StoreError& error) {
        kind = Outcome::ThrewStoreError;
        message = error.what();
      } catch (const std::exception& error) {
        kind = Outcome::ThrewSomethingElse;
        message = error.what();
      }
    }
    // An empty message writes 0 bytes, which equals its size, so the kind still gets through; a
    // short or failed write turns into ThrewSomethingElse. _exit keeps the child from running the
    // exit handlers and flushing the output buffers it inherited from the test runner.
    const ssize_t written = ::write(pipeEnds[1], message.data(), message.size());
    ::_exit(written == static_cast<ssize_t>(message.size()) ? kind : Outcome::ThrewSomethingElse);
  }
  ::close(pipeEnds[1]);
  std::string message;
  char buffer[256];
  // Reading ends when no write end is left open, which is why the parent closes its own copy
  // first. Draining the pipe before waitpid also keeps a long message from blocking the child for
  // ever.
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) message.append(buffer, n);
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal has no exit status to decode.
  if (!WIFEXITED(status)) return {Outcome::ThrewSomethingElse, "child did not exit normally"};
  return {static_cast<Outcome::Kind>(WEXITSTATUS(status)), message};
}

struct LocationCase {
  const char* name;
  // Prepares the place inside the test directory and returns the store file to open there.
  std::function<fs::path(const fs::path& directory)> prepare;
  // What the error message must name.
  std::function<fs::path(const fs::path& file)> named;

  // Names the case in failure messages.
  friend void PrintTo(const LocationCase& c, std::ostream* out) { *out << c.name; }
};

class StoreLocationTest : public testing::TestWithParam<LocationCase> {
 protected:
  testsupport::TempDir _directory;
};

// The store refuses, naming the place, and leaves whatever is there untouched: even a damaged file.
TEST_P(StoreLocationTest, IsAnErrorThatMovesNothing) {
  // The search bits let the unprivileged child pass through this directory. Without them it would
  // be stopped here, and the case would not test the obstacle it prepared.
  fs::permissions(_directory.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  const fs::path file = GetParam().prepare(_directory.Path());
  // Path and content of everything in the tree. Directories are listed with an empty string, so an
  // added or removed entry shows up as well as a changed file.
  std::vector<std::pair<fs::path, std::string>> before;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_directory.Path())) {
    before.emplace_back(entry.path(), entry.is_regular_file() ? ReadBytes(entry.path()) : "");
  }

  const Outcome outcome = OpenUnprivileged(file);

  ASSERT_EQ(outcome.kind, Outcome::ThrewStoreError) << outcome.message;
  const fs::path named = GetParam().named(file);
  EXPECT_NE(outcome.message.find(named.string()), std::string::npos) << outcome.message;
  std::vector<std::pair<fs::path, std::string>> after;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_directory.Path())) {
    after.emplace_back(entry.path(), entry.is_regular_file() ? ReadBytes(entry.path()) : "");
  }
  EXPECT_EQ(after, before);
}

// Not a valid database, so the cases that use it also show that damaged content stays in place
// when the location is at fault.
const std::string Garbage(700, '#');

// The name of each case becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreLocationTest,
    testing::Values(LocationCase{
                        "MissingDirectory",
                        [](const fs::path& directory) { return directory / "missing" / "player.db"; },
                        [](const fs::path& file) { return file.parent_path(); }},
                    LocationCase{"DirectoryIsAFile",
                                 [](const fs::path& directory) {
                                   // A regular file stands where the path needs a directory.
                                   WriteBytes(directory / "plain", "a file");
                                   return directory / "plain" / "player.db";
                                 },
                                 [](const fs::path& file) { return file.parent_path(); }},
                    LocationCase{"UnwritableDirectory",
                                 [](const fs::path& directory) {
                                   fs::create_directory(directory / "locked");
                                   // Written before the directory is locked, since a runner that
                                   // is not root could not create it afterwards.
                                   WriteBytes(directory / "locked" / "player.db", Garbage);
                                   fs::permissions(directory / "locked",
                                                   fs::perms::owner_read | fs::perms::owner_exec |
                                                       fs::perms::group_read | fs::perms::group_exec |
                                                       fs::perms::others_read | fs::perms::others_exec);
                                   return directory / "locked" / "player.db";
                                 },
                                 [](const fs::path& file) { return file.parent_path(); }},
                    LocationCase{"ReadOnlyFile",
                                 [](const fs::path& directory) {
                                   fs::create_directory(directory / "open");
                                   // Set explicitly because the umask may trim the mode given by
                                   // create_directory. With the directory open to everyone, the
                                   // file's own mode is the only obstacle.
                                   fs::permissions(directory / "open", fs::perms::all);
                                   WriteBytes(directory / "open" / "player.db", Garbage);
                                   fs::permissions(directory / "open" / "player.db",
                                                   fs::perms::owner_read | fs::perms::group_read |
                                                       fs::perms::others_read);
                                   return directory / "open" / "player.db";
                                 },
                                 [](const fs::path& file) { return file; }},
                    LocationCase{"FileIsADirectory",
                                 [](const fs::path& directory) {
                                   fs::create_directory(directory / "open");
                                   fs::permissions(directory / "open", fs::perms::all);
                                   // The parent directory is writable, so the refusal comes from
                                   // the path itself being a directory, and the message must name
                                   // that path.
                                   fs::create_directory(directory / "open" / "player.db");
                                   return directory / "open" / "player.db";
                                 },
                                 [](const fs::path& file) { return file; }}),
    [](const testing::TestParamInfo<LocationCase>& info) { return info.param.name; });

}  // namespace
