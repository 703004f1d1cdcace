#pragma once
// Runs the chncal program built with the tests and collects what it answers.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#endif

struct ChncalResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Arguments are single-quoted for the shell; none of the tests' arguments holds a quote.
inline ChncalResult RunChncal(const std::vector<std::string>& arguments) {
    const std::string outPath = ::testing::TempDir() + "chncal_out.txt";
    const std::string errPath = ::testing::TempDir() + "chncal_err.txt";
    std::string command = "'" CHNCAL_EXE "'";
    for (const std::string& argument : arguments) {
        command += " '" + argument + "'";
    }
    command += " >'" + outPath + "' 2>'" + errPath + "' </dev/null";
    ChncalResult result;
    const int raw = std::system(command.c_str());
#ifdef _WIN32
    result.status = raw;
#else
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
#endif
    result.out = ReadWholeFile(outPath);
    result.err = ReadWholeFile(errPath);
    return result;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Bad input: exit status 2, nothing on stdout, one line "chncal <subcommand>: ..." on stderr.
inline void ExpectBadInput(const std::vector<std::string>& arguments) {
    const ChncalResult result = RunChncal(arguments);
    std::string shown;
    for (const std::string& argument : arguments) {
        shown += " '" + argument + "'";
    }
    EXPECT_EQ(result.status, 2) << shown;
    EXPECT_EQ(result.out, "") << shown;
    EXPECT_EQ(Lines(result.err).size(), 1u) << shown << ": " << result.err;
    EXPECT_EQ(result.err.rfind("chncal " + arguments.at(0) + ": ", 0), 0u) << shown << ": " << result.err;
}
