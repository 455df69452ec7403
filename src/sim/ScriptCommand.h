#pragma once
// One timed line of a simulator script.

#include <string>
#include <vector>

namespace sim {

/// What a script line asks for.
enum class CommandKind {
    Call,     ///< call Class.Operation [argument]
    Hold,     ///< press the pointer and keep it down
    Release,  ///< let the pointer go
    Tap,      ///< a press and release within one frame
    Click,    ///< click a UI button by object name
    Pause,    ///< the application goes to the background
    Resume,   ///< the application comes back
    Focus,    ///< the application gains (1) or loses (0) focus
    Quit,     ///< the application is asked to quit
    Key,      ///< a key (or gamepad button) pressed and released within one frame
    Dump,     ///< write the state dump to a file
    Expect,   ///< check a value of the state dump
    Extra,    ///< a command the game registered with the parser (seed, wait, ...)
};

/// A parsed script line.
struct ScriptCommand {
    /// Line number in the script, from 1.
    int line = 0;
    /// Unscaled seconds since the start of the process at which the command runs.
    double time = 0.0;
    /// What the command does.
    CommandKind kind = CommandKind::Call;
    /// The command word as written ("call", "seed", ...).
    std::string name;
    /// The arguments: call {operation[, argument]}, click {object}, focus {"0"|"1"}, key {name}, dump {file},
    /// expect {path, operator, expected value as JSON text}, extra commands their words.
    std::vector<std::string> args;
};

}  // namespace sim
