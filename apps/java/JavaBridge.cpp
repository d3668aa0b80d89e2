/*
 * Turns C++ calls into calls of static Java methods through JNI. The public methods differ only in
 * the result type and in a small lambda; `call` does what they share: get this thread's
 * environment, open a frame for local references, load the class, look the method up by its
 * signature, convert the arguments, invoke, and clear what was thrown. Without an environment, the
 * class or the method the lambda is not run, so the caller's default answer, false or empty,
 * stands.
 */
#include "apps/java/JavaBridge.h"

#include "engine/core/Log.h"

#include <vector>

namespace nivaro {
namespace {

/// Frees the local references made while it lives. A native thread never returns to Java, so nothing else would.
class LocalFrame {
public:
    // Room for 32 references is asked for; if that fails there is no frame, and the destructor
    // must not pop one that belongs to somebody else.
    explicit LocalFrame(JNIEnv& env) : env(env), pushed(env.PushLocalFrame(32) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() {
        if (pushed)
            env.PopLocalFrame(nullptr);
    }

private:
    JNIEnv& env;
    bool pushed;
};

/// Answers whether there was one.
bool clearException(JNIEnv& env) {
    const bool thrown = env.ExceptionCheck();
    env.ExceptionClear();
    return thrown;
}

// `NewStringUTF` expects JNI's modified UTF-8, which encodes characters beyond the basic plane
// differently. The text therefore travels as bytes and is decoded by the `String` constructor;
// only the plain name of the charset goes through `NewStringUTF`. Null when Java throws.
jobject toJava(JNIEnv& env, const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    const jbyteArray bytes = env.NewByteArray(length);
    if (clearException(env))
        return nullptr;
    env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    const jclass stringClass = env.FindClass("java/lang/String");
    const jmethodID decode = env.GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    const jobject decoded = env.NewObject(stringClass, decode, bytes, env.NewStringUTF("UTF-8"));
    return clearException(env) ? nullptr : decoded;
}

// A text and a number with the result type `V` give `(Ljava/lang/String;I)V`.
std::string signatureOf(JavaBridge::Arguments arguments, const char* resultType) {
    std::string signature = "(";
    for (const JavaBridge::Argument& argument : arguments)
        signature += std::holds_alternative<int>(argument) ? "I" : "Ljava/lang/String;";
    return signature + ")" + resultType;
}

} // namespace

std::string fromJava(JNIEnv& env, jstring text) {
    if (!text)
        return {};
    const LocalFrame frame(env);
    const jmethodID encode = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, encode, env.NewStringUTF("UTF-8")));
    if (clearException(env))
        return {};
    std::string encoded(env.GetArrayLength(bytes), '\0');
    env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(encoded.size()), reinterpret_cast<jbyte*>(encoded.data()));
    return encoded;
}

// The reference handed in may be a local one, valid only during the native call that brought it,
// hence the global one. The machine is kept instead of `env`, which belongs to a single thread.
JavaBridge::JavaBridge(JNIEnv& env, jobject classLoader) : classLoader(env.NewGlobalRef(classLoader)) {
    env.GetJavaVM(&machine);
}

JavaBridge::~JavaBridge() {
    if (JNIEnv* env = environment())
        env->DeleteGlobalRef(classLoader);
}

// Answers the environment of the calling thread, attaching the thread to the machine when it is
// not yet known there; null when that fails.
JNIEnv* JavaBridge::environment() const {
    void* env = nullptr;
    const jint status = machine->GetEnv(&env, JNI_VERSION_1_4);
    if (status == JNI_EDETACHED) {
        if (machine->AttachCurrentThread(&env, nullptr) != JNI_OK)
            logWarning("adTest: Failed to get the environment using AttachCurrentThread()");
    } else if (status != JNI_OK) {
        logWarning("adTest: Failed to get the environment using GetEnv()");
    }
    return static_cast<JNIEnv*>(env);
}

jclass JavaBridge::loadClass(JNIEnv& env) const {
    const jmethodID load =
        env.GetMethodID(env.FindClass("java/lang/ClassLoader"), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    const jobject loaded = classLoader ? env.CallObjectMethod(classLoader, load, env.NewStringUTF(className)) : nullptr;
    if (clearException(env) || !loaded) {
        logDebug("adTest: Classloader failed to find class of {}", className);
        return nullptr;
    }
    return static_cast<jclass>(loaded);
}

template <class Invoke>
void JavaBridge::call(const char* name, Arguments arguments, const char* resultType, Invoke invoke) const {
    JNIEnv* env = environment();
    if (!env)
        return;
    const LocalFrame frame(*env);
    const jclass bridge = loadClass(*env);
    if (!bridge)
        return;
    const std::string signature = signatureOf(arguments, resultType);
    const jmethodID method = env->GetStaticMethodID(bridge, name, signature.c_str());
    // Only the plain requests are logged.
    const bool isLogged = signature == "()V";
    if (isLogged)
        logDebug("adTest: BridgeAd::staticMethod {}   {}", name, signature);
    // A failed lookup leaves a Java exception pending, which the clearing below removes.
    if (method) {
        std::vector<jvalue> values;
        for (const Argument& argument : arguments) {
            const int* number = std::get_if<int>(&argument);
            values.push_back(number ? jvalue{.i = *number}
                                    : jvalue{.l = toJava(*env, std::get<std::string>(argument))});
        }
        invoke(*env, bridge, method, values.data());
    }
    // `clearException` has to come first in the condition, or calls that are not logged would keep
    // their exception.
    if (clearException(*env) && isLogged)
        logDebug("adTest: BridgeAd::staticMethod exceptionClear.");
}

void JavaBridge::staticMethod(const char* name, Arguments arguments) const {
    call(name, arguments, "V", [](JNIEnv& env, auto... target) { env.CallStaticVoidMethodA(target...); });
}

bool JavaBridge::askBool(const char* name, Arguments arguments) const {
    bool answer = false;
    call(name, arguments, "Z", [&](JNIEnv& env, auto... target) {
        // After a throw the returned value means nothing, so it counts only with no exception
        // pending; `call` clears the exception afterwards.
        answer = env.CallStaticBooleanMethodA(target...) == JNI_TRUE && !env.ExceptionCheck();
    });
    return answer;
}

std::string JavaBridge::askText(const char* name) const {
    std::string answer;
    call(name, {}, "Ljava/lang/String;", [&](JNIEnv& env, auto... target) {
        const jobject text = env.CallStaticObjectMethodA(target...);
        // The text is converted inside the lambda, while the local frame still holds the
        // reference, and not at all with an exception pending, when most JNI functions must not be
        // called.
        if (!env.ExceptionCheck())
            answer = fromJava(env, static_cast<jstring>(text));
    });
    return answer;
}

} // namespace nivaro
