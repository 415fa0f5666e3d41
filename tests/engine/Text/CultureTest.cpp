/*
 * Checks which decimal separator a Culture reports: the default, one given outright, and one
 * looked up from a locale. The first two tests run in the test process and need no installed
 * locale. The last compiles a locale into a temporary directory, forks, and gets the child's two
 * answers back as one string through a pipe.
 */
#include "engine/Text/Culture.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include "tests/support/NotInWasm.h"

namespace rue::engine {
namespace {

TEST(Culture, InvariantAndExplicitSeparators) {
    EXPECT_EQ(Culture::Invariant().DecimalSeparator(), ".");
    EXPECT_EQ(Culture().DecimalSeparator(), ".");
    EXPECT_EQ(Culture(",").DecimalSeparator(), ",");
    EXPECT_THROW(Culture(""), std::invalid_argument);
    EXPECT_THROW(Culture("123456789"), std::invalid_argument);
}

TEST(Culture, UnknownLocalesFallBackToInvariant) {
    EXPECT_EQ(Culture::FromLocaleName("C").DecimalSeparator(), ".");
    EXPECT_EQ(Culture::FromLocaleName("xx_NOWHERE.UTF-8").DecimalSeparator(), ".");
}

// A French locale compiled for the test alone (the system need not have it
// generated), read through LOCPATH as any process would read it. The reading
// happens in a child process: it changes the environment, and the C library
// keeps what it loads for good.
TEST(Culture, ReadsTheSeparatorOfARealLocale) {
    RUE_NOT_IN_WASM("compiling a locale in a child process");
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directories.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("rue-locale-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string compile =
        "localedef -i fr_FR -f UTF-8 " + (dir / "fr_FR.UTF-8").string() + " >/dev/null 2>&1";
    if (std::system(compile.c_str()) != 0) {
        std::filesystem::remove_all(dir);
        GTEST_SKIP() << "localedef or the fr_FR locale source is missing (Debian package locales)";
    }
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipe[0]);
        ::setenv("LOCPATH", dir.c_str(), 1);
        const std::string named(Culture::FromLocaleName("fr_FR.UTF-8").DecimalSeparator());
        ::setenv("LC_ALL", "fr_FR.UTF-8", 1);
        // LC_ALL outranks LC_NUMERIC and LANG, so inherited values of those cannot decide this
        // answer.
        const std::string fromEnvironment(Culture::FromProcessLocale().DecimalSeparator());
        const std::string answer = named + "|" + fromEnvironment;
        // Both answers being a comma makes this three bytes, ",|,"; a short or failed write turns
        // into exit status 1.
        const ssize_t written = ::write(pipe[1], answer.data(), answer.size());
        ::_exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 1);
    }
    ::close(pipe[1]);
    char buffer[64];
    // The parent has closed its own write end, so a child that dies before writing gives 0 here
    // instead of blocking the read.
    const ssize_t read = ::read(pipe[0], buffer, sizeof buffer);
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Removed only after the child, which reads the locale from here, has ended, and before the
    // assertions, which return on failure.
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_GT(read, 0);
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(read)), ",|,");
}

}  // namespace
}  // namespace rue::engine
