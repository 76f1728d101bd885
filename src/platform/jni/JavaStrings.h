// Text between the game (UTF-8) and Java (UTF-16 strings).
//
// JNI's own NewStringUTF/GetStringUTFChars speak "modified UTF-8", which
// differs from real UTF-8 for characters outside the basic plane (emoji) and
// for NUL, so every string crossing the bridge goes through UTF-16 here.
// Invalid input bytes become U+FFFD instead of reaching the JVM.
//
//   jstring s = JavaStrings::ToJava(env, "广告");   // local reference, caller deletes
//   std::string back = JavaStrings::FromJava(env, s);
#pragma once

#include <jni.h>

#include <string>

class JavaStrings {
  public:
    // A new local reference, or nullptr with a pending Java exception (out of memory).
    static jstring ToJava(JNIEnv* env, const std::string& utf8);
    // "" for a null string.
    static std::string FromJava(JNIEnv* env, jstring text);

    static std::u16string Utf8ToUtf16(const std::string& utf8);
    static std::string Utf16ToUtf8(const std::u16string& utf16);
};
