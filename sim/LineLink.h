#pragma once

#include <string>

namespace sim {

// The folder where the program looks for its COM ports: $XDG_CONFIG_HOME/Quarvel/ports, with
// $HOME/.config standing in for an unset or empty XDG_CONFIG_HOME.
std::string portsFolder();

// Publishes a terminal as COM n: a symbolic link portsFolder()/COMn to it, removed again when
// this object goes. A link left behind by a simulator that was killed is replaced; anything else
// at that path is left alone and reported (std::runtime_error with a clear text).
class LineLink {
public:
    LineLink(int comNumber, const std::string& terminalPath);
    ~LineLink();
    LineLink(const LineLink&) = delete;
    LineLink& operator=(const LineLink&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string target_;
};

} // namespace sim
