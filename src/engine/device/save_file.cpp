#include "engine/device/save_file.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/device/device.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* CopySuffix = ".last-good";
constexpr const char* RestoringSuffix = ".restoring";

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

bool Execute(sqlite3_stmt* statement) {
    const bool isDone = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    return isDone;
}

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

template <class T, class Wide>
T Narrowed(Wide value) {
    return static_cast<T>(std::clamp<Wide>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

/// A full device often shows as a disk I/O error, when the log's index cannot grow, so the system is asked too.
bool IsOutOfSpace(sqlite3* database) {
    const int code = sqlite3_errcode(database);
    const int cause = sqlite3_system_errno(database);
    const bool isSystemTrouble = code == SQLITE_IOERR || code == SQLITE_CANTOPEN;
    return code == SQLITE_FULL || (isSystemTrouble && (cause == ENOSPC || cause == EDQUOT));
}

/// For trouble that says nothing about the file's contents: its cause, and what the player can do about it.
StartupError CannotUse(sqlite3* database, std::string_view doing, const std::string& path) {
    if (IsOutOfSpace(database)) {
        return StartupError(fmt::format(
            "cannot {} {}: no space is left on its device; free some space there, or choose another --data-dir", doing,
            path));
    }
    return StartupError(fmt::format("cannot {} {} ({}); mend its rights or choose another --data-dir", doing, path,
                                    sqlite3_errmsg(database)));
}

/// Throws for trouble that says nothing about the file's contents, such as missing rights or a full device.
bool IsIntact(sqlite3* database, const std::string& path) {
    const Statement check = Prepare(database, "PRAGMA quick_check");
    if (check && sqlite3_step(check.get()) == SQLITE_ROW) return TextAt(check.get(), 0) == "ok";
    const int code = sqlite3_errcode(database);
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) return false;
    throw CannotUse(database, "read", path);
}

}  // namespace

SaveFile::FolderLock::FolderLock(const std::string& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) throw StartupError("cannot open the folder " + folder + "; choose another with --data-dir");
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    close(_descriptor);
    throw StartupError("another game is using " + folder + "; close it, or choose another folder with --data-dir");
}

SaveFile::FolderLock::~FolderLock() {
    close(_descriptor);
}

SaveFile::SaveFile(const std::string& folder) : _lock(folder), _path(fs::path(folder) / "save.db") {
    try {
        FinishRestoring();
        if (!Open()) Recover();
        ReadAll();
        KeepCopy();
    } catch (...) {
        Close();
        throw;
    }
}

SaveFile::~SaveFile() {
    Close();
}

bool SaveFile::Open() {
    // To SQLite a file cut down to nothing is a new database. Beside a copy, it is a lost save.
    std::error_code absent;
    if (fs::file_size(_path, absent) == 0 && fs::exists(_path + CopySuffix)) return false;

    sqlite3_open(_path.c_str(), &_database);
    // Closing must not fold the log into a damaged file, which is to be kept as it is.
    sqlite3_db_config(_database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (!IsIntact(_database, _path)) return false;
    const int setUp = sqlite3_exec(_database,
                                   "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                                   "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)",
                                   nullptr, nullptr, nullptr);
    if (setUp != SQLITE_OK) throw CannotUse(_database, "write", _path);
    _begin = Prepare(_database, "BEGIN IMMEDIATE").release();
    _commit = Prepare(_database, "COMMIT").release();
    _write = Prepare(_database, "INSERT INTO prefs VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2").release();
    if (_write) sqlite3_db_config(_database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return _write != nullptr;
}

void SaveFile::Close() {
    for (sqlite3_stmt** statement : {&_begin, &_write, &_commit}) sqlite3_finalize(std::exchange(*statement, nullptr));
    sqlite3_close(std::exchange(_database, nullptr));
}

void SaveFile::ReadAll() {
    const Statement rows = Prepare(_database, "SELECT key, value FROM prefs");
    sqlite3_stmt* row = rows.get();
    while (sqlite3_step(row) == SQLITE_ROW) {
        switch (sqlite3_column_type(row, 1)) {
            case SQLITE_INTEGER: Restore(TextAt(row, 0), Narrowed<int>(sqlite3_column_int64(row, 1))); break;
            case SQLITE_FLOAT: Restore(TextAt(row, 0), Narrowed<float>(sqlite3_column_double(row, 1))); break;
            case SQLITE_TEXT: Restore(TextAt(row, 0), TextAt(row, 1)); break;
            default: break;
        }
    }
}

void SaveFile::Recover() {
    // The replacement is whole before the damaged file goes. Otherwise a kill or a full disk in between would look
    // like a first start, and that would overwrite the copy.
    const std::string copy = _path + CopySuffix;
    const bool hasCopy = fs::exists(copy);
    std::error_code failure;
    if (hasCopy && !fs::copy_file(copy, _path + RestoringSuffix, fs::copy_options::overwrite_existing, failure)) {
        throw StartupError(fmt::format("{} is damaged and its copy cannot be restored ({}); make room and start again",
                                       _path, failure.message()));
    }
    MoveAside();
    FinishRestoring();
    if (Open()) return Log::Warning(hasCopy ? "Going on from the save of the last good start." : "Starting afresh.");
    MoveAside();
    if (!Open()) throw StartupError("cannot create " + _path + "; choose another --data-dir");
    Log::Warning("Starting afresh.");
}

void SaveFile::FinishRestoring() const {
    std::error_code nothingToRestore;
    if (!fs::exists(_path, nothingToRestore)) fs::rename(_path + RestoringSuffix, _path, nothingToRestore);
}

void SaveFile::MoveAside() {
    Close();
    int number = 1;
    while (fs::exists(fmt::format("{}.damaged-{}", _path, number))) ++number;
    const std::string aside = fmt::format("{}.damaged-{}", _path, number);
    std::error_code failure;
    // The log goes first: left behind, it would be played into the replacement.
    for (const char* companion : {"-wal", "-shm"}) fs::rename(_path + companion, aside + companion, failure);
    fs::rename(_path, aside, failure);
    if (failure) throw StartupError(_path + " is damaged and cannot be moved; move it, or choose another --data-dir");
    Log::Warning(fmt::format("{} is damaged and was moved to {}.", _path, aside));
}

void SaveFile::KeepCopy() {
    // Written beside the old copy and then renamed, so that there is a whole copy at every instant.
    const std::string draft = _path + CopySuffix + ".new";
    std::error_code failure;
    for (const char* leftover : {"", "-journal"}) fs::remove(draft + leftover, failure);
    const Statement copy = Prepare(_database, "VACUUM INTO ?");
    sqlite3_bind_text(copy.get(), 1, draft.c_str(), -1, nullptr);
    const bool isWritten = Execute(copy.get());
    if (isWritten) fs::rename(draft, _path + CopySuffix, failure);
    if (!isWritten || failure) Log::Warning("Could not keep a copy of " + _path);
}

bool SaveFile::Write(const std::string& key, const Value& value) {
    sqlite3_bind_text(_write, 1, key.data(), static_cast<int>(key.size()), nullptr);
    if (const auto* whole = std::get_if<int>(&value)) sqlite3_bind_int(_write, 2, *whole);
    if (const auto* real = std::get_if<float>(&value)) sqlite3_bind_double(_write, 2, *real);
    if (const auto* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_text(_write, 2, text->data(), static_cast<int>(text->size()), nullptr);
    }
    return Execute(_write);
}

bool SaveFile::Commit() {
    const auto write = [this](const auto& item) {
        return !item.second.IsChanged || Write(item.first, item.second.Held);
    };
    const bool isCommitted = Execute(_begin) && std::ranges::all_of(All(), write) && Execute(_commit);
    // A rental flushes on every frame, so a spell of failures is reported once.
    if (!isCommitted && !_isFailing) {
        Log::Error(fmt::format("Could not save to {} ({}); will try again.", _path, sqlite3_errmsg(_database)));
    }
    if (!isCommitted) sqlite3_exec(_database, "ROLLBACK", nullptr, nullptr, nullptr);
    _isFailing = !isCommitted;
    return isCommitted;
}

}  // namespace Engine
