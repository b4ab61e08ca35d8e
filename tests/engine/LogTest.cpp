/*
 * Captures standard output to check that control characters appear as visible escapes, and that
 * each message ends in one real line break.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Log, OutputIsPrintedAsOneLineThatCannotSteerATerminal) {
  testing::internal::CaptureStdout();
  writeOutput("reply: \x1B[2J\tok\nstate title\n");
  writeToStandardOutput("log\r\x1B]0;Title\x07");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "reply: \\x1B[2J\\tok\\nstate title\\n\n"
            "log\\x0D\\x1B]0;Title\\x07\n");
}

}  // namespace
}  // namespace engine
