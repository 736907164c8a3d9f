// The settings file "QTX_QN.INI": sections and keys compared without regard
// to case, every write flushed at once and written whole (temporary file,
// then rename) so a crash never leaves half a file.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Folder.h"

namespace quellion {

// "Unable to write to <path>": a write the platform refused.
class SettingsWriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SettingsFile {
  public:
    // The file at path; its folder is opened once, here, and every save
    // goes into that folder.
    explicit SettingsFile(std::string path);
    // The file name inside folder.
    SettingsFile(std::shared_ptr<Folder> folder, std::string name);
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    const std::string& path() const { return path_; }
    // The folder the file is in (null when it could not be opened).
    const std::shared_ptr<Folder>& folder() const { return folder_; }

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& def) const;
    int ReadInteger(const std::string& section, const std::string& key, int def) const;
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;
    // A section or key name that the file could not give back (see
    // SettingsNameProblem) is refused with a SettingsWriteError.
    void WriteString(const std::string& section, const std::string& key, const std::string& v);
    void WriteInteger(const std::string& section, const std::string& key, int v);
    void WriteBool(const std::string& section, const std::string& key, bool v);
    std::vector<std::string> ReadSections() const;
    // Every key name of a section, in file order.
    std::vector<std::string> ReadKeys(const std::string& section) const;

    // Holds writes in memory until Flush (the close writes many keys at once).
    void BeginBatch() { batch_++; }
    void EndBatch();

  private:
    void load_();
    void save_();
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::shared_ptr<Folder> folder_;
    std::string name_;
    std::string path_;
    int batch_ = 0;
};

// The file's bytes as the INI reader should see them: a section header line
// without its "]" blanked, and nothing after a NUL.
std::string CleanSettingsText(const std::string& bytes);
// A section or key name as the file can hold it: control characters (line
// breaks above all) as spaces, no blanks at either end.
std::string SettingsName(const std::string& name);
// Why the file could not give a section (isKey false) or key name back as
// SettingsName stores it: empty when it can. A section name may not hold "]";
// a key may not be empty, hold "=", or begin with "[", ";" or "#".
std::string SettingsNameProblem(const std::string& name, bool isKey);
// A value as a read gives it back: line breaks as spaces, no blanks at
// either end, at most 2047 characters. Writes store values so.
std::string SettingsValue(const std::string& value);

// Integer text as the settings file reads it: decimal or "0x" hexadecimal;
// false when the text is no valid integer.
bool ParseSettingInteger(const std::string& text, int& out);

}  // namespace quellion
