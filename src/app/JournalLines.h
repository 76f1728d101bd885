// The lines of the input journal: what came in, as automation commands.
//
//   journal.Input(TouchLine(raw));          // "touch down 270 480", "touch up 2"
//   journal.Input(KeyLine(raw));            // "key down W", "stick 0.5 -1"
//   journal.Input(NativeLine(report));      // "native VideoOverCallBack"
//   journal.Note(AnswerLine(request));      // "respond config 200 {...}"
//   journal.Note(ClockLine(ms));            // "clock 1767225600500"
//
// Numbers are written so that reading them back gives the same float bits.
// An HTTP body that does not fit on one line verbatim goes out as `answer`
// with a quoted text (QuoteText / UnquoteText). Something no command can say
// becomes a comment starting "# not replayable:".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/input/KeyInput.h"
#include "platform/input/TouchInput.h"
#include "platform/services/NativeCallbacks.h"

class HttpRequest;
class UiButton;

std::string TouchLine(const TouchInput::RawInput& input);
std::string KeyLine(const KeyInput::RawInput& input);  // "key down W", "stick 0.5 -1"
std::string NativeLine(const NativeCallbacks::Report& report);
std::string AnswerLine(const HttpRequest& request);
std::string ClockLine(int64_t ms);
// "click PATH"; a comment when the path does not lead back to the button.
std::string ClickLine(const UiButton& button);
// Shortest text that reads back as the same float.
std::string FloatText(float v);

// "..." with \\ \" \n \r \t and \xHH for other control bytes; bytes of 0x80
// and up stay as they are.
std::string QuoteText(const std::string& text);
// The reverse; nullopt for a text that is not quoted this way.
std::optional<std::string> UnquoteText(const std::string& quoted);
