#pragma once
// A fresh folder of its own, made the current folder for as long as it lives; the program
// reads ME.dat from the current folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class TempFolder {
public:
    explicit TempFolder(const std::string& prefix);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return dir_; }
    void write(const std::string& name, const std::string& bytes) const;
    void copy_sample_character() const;  // data/ME.dat as ME.dat

private:
    std::filesystem::path old_, dir_;
};

// A test in a fresh folder of its own.
class InTempFolder : public ::testing::Test {
protected:
    void write(const std::string& name, const std::string& bytes) const { here_.write(name, bytes); }

    TempFolder here_{"test"};
};
