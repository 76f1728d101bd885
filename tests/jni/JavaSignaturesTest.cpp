// The Android activity and the JVM test's stand-in must offer the game the same
// Java methods; this reads both sources so they cannot drift apart unnoticed.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "platform/jni/JniCallbackSink.h"
#include "platform/services/HostActivity.h"

namespace {

// Methods are keyed by name, so of several overloads the last one in the source is kept.
struct JavaSource {
    std::string packageName, className;
    std::map<std::string, std::string>
        publicMethods;  // name -> "static native void(String,String)"
};

std::string StripComments(const std::string& text) {
    // A space takes the place of each match, so the words on either side of a comment stay apart.
    static const std::regex comments(R"(//[^\n]*|/\*[\s\S]*?\*/)");
    return std::regex_replace(text, comments, " ");
}

// "String delayShowTime, String canBtnAni" -> "String,String"
std::string ParameterTypes(const std::string& params) {
    static const std::regex param(R"(\s*(?:final\s+)?([\w.<>\[\]]+(?:\.\.\.)?)\s+\w+\s*)");
    std::string types;
    std::stringstream list(params);
    for (std::string one; std::getline(list, one, ',');) {
        std::smatch m;
        // The pattern takes in the spaces around a piece but captures only the type. An empty list
        // yields no piece at all, so a method without parameters ends as "()".
        if (!std::regex_match(one, m, param)) continue;
        types += (types.empty() ? "" : ",") + m[1].str();
    }
    return types;
}

JavaSource ReadJava(const std::string& path) {
    std::ifstream in(path);
    // ASSERT cannot be used in a function that returns a value. An unreadable source is reported
    // here and goes on as empty text, with no methods.
    EXPECT_TRUE(in) << path;
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = StripComments(buffer.str());

    JavaSource src;
    std::smatch m;
    if (std::regex_search(text, m, std::regex(R"(\bpackage\s+([\w.]+)\s*;)")))
        src.packageName = m[1];
    if (std::regex_search(text, m, std::regex(R"(\bpublic\s+class\s+(\w+))"))) src.className = m[1];
    // A constructor does not match, since it has no return type before its name.
    static const std::regex method(
        R"(\bpublic\s+((?:(?:static|native|final|synchronized)\s+)*)([\w.<>\[\]]+)\s+(\w+)\s*\(([^)]*)\))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), method);
         it != std::sregex_iterator(); ++it) {
        const auto& d = *it;
        // Spaces and line breaks between modifiers shrink to one space each. The last one parts
        // them from the return type: "static native " and "void" join to "static native void".
        std::string modifiers = std::regex_replace(d[1].str(), std::regex(R"(\s+)"), " ");
        src.publicMethods[d[3]] = modifiers + d[2].str() + "(" + ParameterTypes(d[4]) + ")";
    }
    return src;
}

std::string StringParams(int count) {
    std::string types;
    for (int i = 0; i < count; ++i) types += i ? ",String" : "String";
    return types;
}

const std::string kAndroidActivity = std::string(HAYFIELD_SOURCE_DIR) +
                                     "/android/app/src/main/java/com/hayfield/game/"
                                     "HayfieldActivity.java";

TEST(JavaSignatures, AndroidActivityOffersTheEightAdMethodsAndTheReportEntry) {
    JavaSource android = ReadJava(kAndroidActivity);
    // Subscripting the map gives an empty string for an absent method, so absence fails as a
    // mismatch too.
    for (const auto& m : kHostMethods) {
        std::string name(m.name);
        EXPECT_EQ(android.publicMethods[name], "void(" + StringParams(m.argCount) + ")") << name;
    }
    EXPECT_EQ(android.publicMethods["nativeSendMessage"],
              "static native void(String,String,String)");
}

TEST(JavaSignatures, TestHostActivityHasEveryPublicMethodOfTheAndroidActivity) {
    JavaSource android = ReadJava(kAndroidActivity);
    JavaSource stand = ReadJava(HAYFIELD_JNI_TEST_JAVA);
    ASSERT_FALSE(android.publicMethods.empty());
    for (const auto& [name, signature] : android.publicMethods)
        EXPECT_EQ(stand.publicMethods[name], signature) << name;
}

TEST(JavaSignatures, ExportedEntryPointNamesTheAndroidActivity) {
    JavaSource android = ReadJava(kAndroidActivity);
    // JNI finds a native method by this name, with the package's dots turned into underscores:
    // com.hayfield.game gives Java_com_hayfield_game_HayfieldActivity_nativeSendMessage.
    std::string mangled =
        "Java_" + android.packageName + "_" + android.className + "_nativeSendMessage";
    std::replace(mangled.begin(), mangled.end(), '.', '_');
    EXPECT_EQ(mangled, JniCallbackSink::kExportedSymbol);
}

}  // namespace
