/*
 * Gives a test a fresh folder under the system's temporary folder as its current folder. On
 * destruction it returns to the previous folder and removes the new one with everything in it.
 */
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

// A failure here ends the test before it runs in the wrong folder.
TempFolder::TempFolder(const std::string& prefix) {
    std::error_code ec;
    old_ = fs::current_path(ec);
    if (ec) throw std::runtime_error("no current folder: " + ec.message());
    const std::string tmpl = (fs::temp_directory_path() / (prefix + "_XXXXXX")).string();
    // mkdtemp replaces the trailing XXXXXX in place, so it needs a writable, null-terminated copy
    // of the name.
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) throw std::runtime_error("no temporary folder " + tmpl);
    dir_ = name.data();
    fs::current_path(dir_, ec);
    if (ec) throw std::runtime_error("cannot enter " + dir_.string() + ": " + ec.message());
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The folder is left before it is removed, so the process is not left inside a deleted folder.
    // Failures here are reported as test failures rather than as exceptions.
    fs::current_path(old_, ec);
    EXPECT_FALSE(ec) << "back to " << old_ << ": " << ec.message();
    fs::remove_all(dir_, ec);
    EXPECT_FALSE(ec) << "removing " << dir_ << ": " << ec.message();
}

void TempFolder::write(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
}

void TempFolder::copy_sample_character() const {
    fs::copy_file(fs::path(SOURCE_DIR) / "data" / "ME.dat", dir_ / "ME.dat", fs::copy_options::overwrite_existing);
}
