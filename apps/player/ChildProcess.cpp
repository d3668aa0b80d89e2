/*
 * Starts a program and, for a dialog, collects what it prints. start() makes the write end of a
 * pipe the child's standard output and keeps the read end; an independent child gets no pipe, and
 * outputPipe stays -1. hasEnded() has to be polled, since it alone notices the end and gathers the
 * output.
 */
#include "apps/player/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace nivaro {

std::unique_ptr<ChildProcess> ChildProcess::start(const std::vector<std::string>& command, Role role) {
    std::vector<char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    std::array ends{-1, -1};
    if (role == Role::dialog && pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return nullptr;
    const auto [readEnd, writeEnd] = ends;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (role == Role::dialog)
        posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);
    pid_t id = 0;
    const bool started = posix_spawnp(&id, arguments.front(), &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);

    if (role == Role::dialog) {
        close(writeEnd);
        if (!started)
            close(readEnd);
    }
    return started ? std::make_unique<ChildProcess>(id, readEnd) : nullptr;
}

ChildProcess::~ChildProcess() {
    if (outputPipe < 0)
        return;
    if (!hasEnded())
        kill(id, SIGTERM);
    close(outputPipe);
}

bool ChildProcess::hasEnded() {
    // The end is checked before the pipe is drained, so the call that first reports it also picks
    // up what the child wrote last.
    ended = ended || waitpid(id, &status, WNOHANG) != 0;
    std::array<char, 1024> buffer;
    for (ssize_t size = 0; outputPipe >= 0 && (size = read(outputPipe, buffer.data(), buffer.size())) > 0;)
        output_.append(buffer.data(), static_cast<std::size_t>(size));
    return ended;
}

} // namespace nivaro
