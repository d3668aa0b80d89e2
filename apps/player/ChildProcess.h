#pragma once

#include <memory>
#include <string>
#include <vector>

namespace nivaro {

/// Another program, started without a shell and watched without waiting for it.
class ChildProcess {
public:
    enum class Role {
        /// Its output is wanted, and it is ended if this object goes first.
        dialog,
        /// It lives on by itself.
        independent
    };

    /// Null when the program, which is looked for on the path, cannot be started.
    static std::unique_ptr<ChildProcess> start(const std::vector<std::string>& command, Role role);

    ChildProcess(int id, int outputPipe) : id(id), outputPipe(outputPipe) {}
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    bool hasEnded();
    bool succeeded() const { return ended && status == 0; }
    const std::string& output() const { return output_; }

private:
    int id;
    /// Negative for an independent program.
    int outputPipe;
    bool ended = false;
    int status = 0;
    std::string output_;
};

} // namespace nivaro
