#pragma once

#include <jni.h>

#include <initializer_list>
#include <string>
#include <variant>

namespace nivaro {

/// Calls the static methods of the host's bridge class. A missing class, a missing method or one that throws counts as
/// a refusal, and no Java exception is ever left pending.
class JavaBridge {
public:
    static constexpr const char* className = "com.quillmere.nivaro.Bridge";

    using Argument = std::variant<int, std::string>;
    using Arguments = std::initializer_list<Argument>;

    /// The class is found through `classLoader`, since a native thread sees only the system's classes.
    JavaBridge(JNIEnv& env, jobject classLoader);
    JavaBridge(const JavaBridge&) = delete;
    JavaBridge& operator=(const JavaBridge&) = delete;
    ~JavaBridge();

    // The method's signature follows from the arguments and the result.
    void staticMethod(const char* name, Arguments arguments = {}) const;
    bool askBool(const char* name, Arguments arguments = {}) const;
    std::string askText(const char* name) const;

private:
    template <class Invoke>
    void call(const char* name, Arguments arguments, const char* resultType, Invoke invoke) const;
    JNIEnv* environment() const;
    jclass loadClass(JNIEnv& env) const;

    JavaVM* machine = nullptr;
    jobject classLoader;
};

/// True UTF-8, which JNI's own conversion does not give beyond the basic plane. Null is the empty text.
std::string fromJava(JNIEnv& env, jstring text);

} // namespace nivaro
