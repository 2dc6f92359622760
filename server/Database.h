#pragma once
// The server's storage: one Qt SQL connection (SQLite by default, PostgreSQL
// when given a connection URL), the schema, cached prepared statements and
// nested transactions.
//
// Every statement goes through a prepared query with bound values. A failed
// statement throws DatabaseError; `atomically` turns that into a rolled-back
// transaction (or savepoint) and a false result, so a caller acknowledges a
// write only after its transaction committed.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>

namespace server {

class DatabaseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Database {
  public:
    enum class Kind { Sqlite, Postgres };

    Database() = default;
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // url: empty (SQLite file wem.sqlite in dataDir), "sqlite:FILE" or
    // "postgresql://user:password@host:port/name". Creates the schema.
    bool open(const QString &url, const QString &dataDir, QString *error);
    void close();
    bool isOpen() const { return db_.isOpen(); }
    Kind kind() const { return kind_; }

    // Runs a statement with positional values; throws DatabaseError.
    QSqlQuery &run(const QString &sql, std::initializer_list<QVariant> values = {});
    // Runs a statement and returns the first column of its first row, or an
    // invalid QVariant when there is no row.
    QVariant scalar(const QString &sql, std::initializer_list<QVariant> values = {});
    // Rows changed by the last statement run through `run`.
    int rowsAffected(QSqlQuery &query) const { return query.numRowsAffected(); }

    // Runs `work` in a transaction, or in a savepoint when one is already
    // open. Work returning false, or throwing DatabaseError, rolls it back.
    bool atomically(const std::function<bool()> &work, QString *error = nullptr);
    bool inTransaction() const { return depth_ > 0; }

    // Outer transaction of a batch of writes (the caller commits them all at once).
    void begin();
    bool commit(QString *error);
    void rollback();

    // SQL for an auto-numbered key column in this database.
    QString serialKey() const;

  private:
    void createSchema();
    void exec(const QString &sql);
    void control(const QString &sql); // SAVEPOINT and its kin

    QSqlDatabase db_;
    QString connectionName_;
    Kind kind_ = Kind::Sqlite;
    int depth_ = 0;
    std::map<QString, QSqlQuery> prepared_;
};

} // namespace server
