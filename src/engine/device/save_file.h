#pragma once

#include "engine/device/key_value_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

/// The store kept in `save.db`. A flush is one transaction, so a killed process leaves the file as of a whole flush.
/// A damaged file is moved aside, and the copy made at the last good start takes its place.
class SaveFile final : public KeyValueStore {
public:
    /// Throws `StartupError` when the folder cannot be used or another game is using it.
    explicit SaveFile(const std::string& folder);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    ~SaveFile() override;

private:
    class FolderLock {
    public:
        explicit FolderLock(const std::string& folder);
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;
        ~FolderLock();

    private:
        int _descriptor;
    };

    bool Commit() override;
    bool Write(const std::string& key, const Value& value);
    /// False for a damaged file; any other trouble throws.
    bool Open();
    void Close();
    void ReadAll();
    void Recover();
    /// Puts a prepared replacement in the place of a save that has been moved aside.
    void FinishRestoring() const;
    void MoveAside();
    void KeepCopy();

    FolderLock _lock;
    std::string _path;
    sqlite3* _database = nullptr;
    sqlite3_stmt* _begin = nullptr;
    sqlite3_stmt* _write = nullptr;
    sqlite3_stmt* _commit = nullptr;
    bool _isFailing = false;
};

}  // namespace Engine
