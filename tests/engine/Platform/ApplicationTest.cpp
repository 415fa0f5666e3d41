/*
 * Checks which addresses an Application agrees to pass to the system, and what it logs when it
 * refuses one or the system fails. Each run gives it a RecordingOpener in place of the real system
 * and a MemoryLog, calls OpenURL, then compares the return value, the recorded addresses and the
 * log. Nothing is opened for real.
 */
#include "engine/Platform/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Log.h"

namespace rue::engine {
namespace {

// Stores each address before returning succeeds, so a test can tell a refused address (nothing
// recorded) from one the system failed to open (recorded, false returned).
struct RecordingOpener final : UrlOpener {
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return succeeds;
    }
    std::vector<std::string> opened;
    bool succeeds = true;
};

TEST(Application, OpensOnlyHttpsAddressesWithAHost) {
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.org/terms.shtml", true},
        {"HTTPS://example.org", true},
        {"https://example.org:8443/a?b=c#d", true},
        {"https://[2001:db8::1]/policy.shtml", true},
        {"http://example.org/terms.shtml", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.org", false},
        {"https://", false},
        {"https:///path", false},
        {"https://:443/", false},
        {"https://user@/x", false},
        {"", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"https://example.org/\"; rm -rf ~", false},
        {"https://exa\xC3\xA9mple.org/", false},
        {" https://example.org", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        RecordingOpener opener;
        MemoryLog log;
        Application app(opener, log);
        EXPECT_EQ(app.OpenURL(c.url), c.opens);
        EXPECT_EQ(Application::IsOpenableUrl(c.url), c.opens);
        if (c.opens) {
            EXPECT_EQ(opener.opened, std::vector<std::string>{c.url});
            EXPECT_TRUE(log.Lines().empty());
        } else {
            EXPECT_TRUE(opener.opened.empty()) << "a refused address never reaches the system";
            ASSERT_EQ(log.Lines().size(), 1u);
            // The case with a line break before --help shows why this matters: copied raw into the
            // message, it would split one log entry across two lines.
            EXPECT_EQ(log.Lines()[0].text.find('\n'), std::string::npos);
        }
    }
}

TEST(Application, ReportsWhenTheSystemCannotOpen) {
    RecordingOpener opener;
    opener.succeeds = false;
    MemoryLog log;
    Application app(opener, log);
    EXPECT_FALSE(app.OpenURL("https://example.org/"));
    EXPECT_EQ(opener.opened.size(), 1u);
    EXPECT_TRUE(log.Contains("could not open 'https://example.org/'"));
}

}  // namespace
}  // namespace rue::engine
