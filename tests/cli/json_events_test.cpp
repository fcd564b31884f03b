#include "cli/json_events.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace tessel::cli {
namespace {

const std::string kBad = "\xEF\xBF\xBD";  // U+FFFD

TEST(JsonString, EscapesWhatJsonRequiresAndKeepsValidUtf8) {
  const struct {
    std::string text;
    std::string json;
  } cases[] = {
      {"", R"("")"},
      {"NOTES.TXT", R"("NOTES.TXT")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"C:\\calc\\", R"("C:\\calc\\")"},
      {"a\nb\r\tc\b\f", R"("a\nb\r\tc\b\f")"},
      {std::string("\0\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
      {"\x7f/", "\"\x7f/\""},  // DEL and the slash need no escape
      {"\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E", "\"\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E\""},
      {"\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF", "\"\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF\""},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.text;
}

// A file name on Linux may be any bytes: what is not UTF-8 becomes U+FFFD,
// byte by byte, so the line stays valid JSON.
TEST(JsonString, BytesThatAreNotUtf8BecomeReplacementCharacters) {
  const struct {
    std::string text;
    std::string json;
  } cases[] = {
      {"\x80", kBad},                // a continuation alone
      {"a\xFFz", "a" + kBad + "z"},  // never in UTF-8
      {"\xC3", kBad},                // cut at the end
      {"\xE2\x82", kBad + kBad},     // cut at the end
      {"\xE2\x82"
       "A",
       kBad + kBad + "A"},                              // cut by a character
      {"\xC0\xAF", kBad + kBad},                        // overlong "/"
      {"\xE0\x80\xAF", kBad + kBad + kBad},             // overlong "/"
      {"\xED\xA0\x80", kBad + kBad + kBad},             // a surrogate
      {"\xF4\x90\x80\x80", kBad + kBad + kBad + kBad},  // above U+10FFFF
      {"\xF5\x80", kBad + kBad},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonString(c.text), "\"" + c.json + "\"") << c.json;
}

TEST(JsonEvents, OneObjectPerLineWithAbsolutePaths) {
  std::ostringstream out;
  JsonEvents events(out, true);
  events.Received("/pc/NOTES.TXT", 72);
  events.Sent("/pc/../pc/DEMO.PRG", 67);
  events.Screen("shot.png");
  events.Failed("The screen did not arrive whole.\r\nCheck the cable.");
  events.Failed("NOTES.TXT was not received", "/pc/NOTES.TXT");
  const std::string here = std::filesystem::current_path().string();
  EXPECT_EQ(out.str(),
            "{\"event\":\"received\",\"path\":\"/pc/NOTES.TXT\",\"bytes\":72}\n"
            "{\"event\":\"sent\",\"path\":\"/pc/DEMO.PRG\",\"bytes\":67}\n"
            "{\"event\":\"screen\",\"path\":\"" +
                here +
                "/shot.png\"}\n"
                "{\"event\":\"failed\",\"reason\":\"The screen did not arrive whole. Check "
                "the cable.\"}\n"
                "{\"event\":\"failed\",\"reason\":\"NOTES.TXT was not received\","
                "\"path\":\"/pc/NOTES.TXT\"}\n");
}

TEST(JsonEvents, WithoutJsonNothingIsWritten) {
  std::ostringstream out;
  JsonEvents events(out, false);
  events.Received("/pc/NOTES.TXT", 72);
  events.Failed("why");
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace tessel::cli
