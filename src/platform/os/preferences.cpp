/*
 * Answers preferences from a map in memory and mirrors each change into a SQLite table. One shared
 * Store loads all rows when it opens the database; after that reads touch only the map, while a
 * change goes to the map first and then to the file as one statement. Without an open database the
 * map works on alone.
 */
#include "platform/os/preferences.h"

#include <sqlite3.h>

#include <map>
#include <memory>
#include <variant>

#include "platform/base/log.h"
#include "platform/base/single.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"

namespace engine::Preferences {
namespace {

// How long a statement waits for another connection's lock before SQLite reports busy, which Check
// turns into a FileError.
constexpr int kLockWaitMilliseconds = 1000;

using Value = std::variant<std::string, int, float>;
using Values = std::map<std::string, Value, std::less<>>;

// Kept apart from other failures because only damage may set the file aside; a file that is merely
// locked or unreadable stays where it is.
class DamagedStoreError : public Error {
    using Error::Error;
};

/// The SQLite file.
class Database {
public:
    explicit Database(const std::filesystem::path& file) : m_File(file) {
        sqlite3* connection = nullptr;
        const int status = sqlite3_open(file.c_str(), &connection);
        // SQLite usually hands back a connection even when opening fails, so it gets its owner
        // before Check can throw.
        m_Connection.reset(connection);
        Check(status);
        sqlite3_busy_timeout(connection, kLockWaitMilliseconds);
        // A write-ahead log keeps each write whole without making the frame wait for the disk.
        Run("PRAGMA journal_mode = WAL");
        // In this mode the log is synced at checkpoints rather than at each commit: a power cut
        // may lose the latest writes but does not corrupt the file.
        Run("PRAGMA synchronous = NORMAL");
        // The value column has no declared type, so SQLite keeps integers, reals and text as they
        // were bound. ValueAt depends on that to restore the right kind.
        Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
    }

    Values ReadAll() {
        Values values;
        // Check lets both "row" and "done" through, so the loop ends after the last row, while an
        // error midway throws instead of returning half the values.
        const Statement rows = Prepare("SELECT key, value FROM preferences");
        while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) values[TextAt(rows, 0)] = ValueAt(rows, 1);
        return values;
    }

    // Runs a statement with a single step, which is enough for statements that return no rows or
    // whose result is not needed. SQLite counts parameters from 1, hence the increment before each
    // bind.
    void Run(const char* sql, std::initializer_list<Value> arguments = {}) {
        const Statement statement = Prepare(sql);
        int position = 0;
        for (const Value& argument : arguments) Check(Bind(statement, ++position, argument));
        Check(sqlite3_step(statement.get()));
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    static std::string TextAt(const Statement& row, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
        // The length is asked for after the text, so that it counts the UTF-8 bytes just fetched.
        // Passing it on keeps zero bytes inside a value; a NULL column gives an empty string.
        return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
    }

    static Value ValueAt(const Statement& row, int column) {
        switch (sqlite3_column_type(row.get(), column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(row.get(), column);
            // SQLite stores reals as doubles. A finite float widened to double and narrowed again
            // is the same float, so nothing is lost on the way.
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row.get(), column));
            default: return TextAt(row, column);
        }
    }

    static int Bind(const Statement& statement, int position, const Value& value) {
        if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement.get(), position, *number);
        if (const float* real = std::get_if<float>(&value))
            return sqlite3_bind_double(statement.get(), position, *real);
        const std::string& text = std::get<std::string>(value);
        // SQLITE_STATIC means that SQLite does not copy the text. That holds because the arguments
        // of Run outlive its local statement.
        return sqlite3_bind_text64(statement.get(), position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(m_Connection.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    // Passes the three good results through, so that callers can still tell a row from the end,
    // and throws for the rest.
    int Check(int status) const {
        if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
        const std::string message = Format("{0}: {1}", m_File, sqlite3_errstr(status));
        if (status == SQLITE_NOTADB || status == SQLITE_CORRUPT) throw DamagedStoreError(message);
        throw FileError(message);
    }

    std::filesystem::path m_File;
    // sqlite3_close refuses while statements are open. Each Statement is a local of a method, so
    // none is left when the connection goes.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_Connection{nullptr, sqlite3_close};
};

/// Answers from memory and writes every change through to the database.
class Store {
public:
    Store() {
        RunGuarded("opening the preferences", [this] { OpenOrStartAfresh(Roots::Data() / "preferences.db"); });
    }

    // Null when the key is absent. The pointer leads into the map, so it must not be used after
    // the key is deleted.
    const Value* Find(std::string_view key) const {
        const auto found = m_Values.find(key);
        return found == m_Values.end() ? nullptr : &found->second;
    }

    void Set(const std::string& key, const Value& value) {
        m_Values[key] = value;
        // The primary key makes this replace the old row, whatever its kind: setting 3 and then
        // "a" leaves one row, holding the text.
        Write("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, value});
    }

    void Delete(const std::string& key) {
        m_Values.erase(key);
        Write("DELETE FROM preferences WHERE key = ?", {key});
    }

    void Clear() {
        m_Values.clear();
        Write("DELETE FROM preferences", {});
    }

private:
    void OpenOrStartAfresh(const std::filesystem::path& file) {
        Files::CreateFolder(file.parent_path());
        try {
            Open(file);
        } catch (const DamagedStoreError& error) {
            const std::string keptCopy = file.string() + ".damaged";
            Log::Error("{0}; it is kept as {1}, and the preferences start empty", error.what(), keptCopy);
            // The failed Database was destroyed as the exception left Open, so the file is closed
            // by now. A copy kept from earlier damage is replaced. If the second Open fails too,
            // its error leaves this method.
            std::filesystem::rename(file, keptCopy);
            Open(file);
        }
    }

    void Open(const std::filesystem::path& file) {
        auto database = std::make_unique<Database>(file);
        // The database becomes a member only after all rows were read, so a failed load leaves
        // m_Database null and nothing is written to that file.
        m_Values = database->ReadAll();
        m_Database = std::move(database);
    }

    void Write(const char* sql, std::initializer_list<Value> arguments) {
        if (m_Database) RunGuarded("storing a preference", [&] { m_Database->Run(sql, arguments); });
    }

    Values m_Values;
    std::unique_ptr<Database> m_Database;
};

template <class T>
T Get(std::string_view key, T fallback) {
    // get_if gives null both for a null pointer and for another kind, so a missing key and a
    // mismatch end alike: a stored int 3 read as a float gives the fallback, not 3.0.
    const T* value = std::get_if<T>(Single<Store>().Find(key));
    return value ? *value : fallback;
}

}  // namespace

std::string GetString(std::string_view key, std::string_view fallback) {
    // The copy makes T a std::string, which is what the variant holds; a string_view is none of
    // its kinds.
    return Get(key, std::string(fallback));
}

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

void SetString(std::string_view key, std::string_view value) {
    Single<Store>().Set(std::string(key), std::string(value));
}

void SetInt(std::string_view key, int value) {
    Single<Store>().Set(std::string(key), value);
}

void SetFloat(std::string_view key, float value) {
    Single<Store>().Set(std::string(key), value);
}

bool HasKey(std::string_view key) {
    return Single<Store>().Find(key) != nullptr;
}

void DeleteKey(std::string_view key) {
    Single<Store>().Delete(std::string(key));
}

void DeleteAll() {
    Single<Store>().Clear();
}

}  // namespace engine::Preferences
