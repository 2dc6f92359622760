#include "server/ServerOptions.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>

namespace server {
namespace {

std::optional<quint16> portValue(const QString &text, bool allowZero) {
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (!ok || value > 65535 || (value == 0 && !allowZero))
        return std::nullopt;
    return quint16(value);
}

ParsedOptions failure(const QString &text) {
    return {std::nullopt, text, 2};
}

// A configuration file's size limit: a few hundred bytes in practice.
constexpr qint64 maxConfigBytes = 64 * 1024;

bool isFlagValue(const QString &value, bool &flag) {
    const QString v = value.toLower();
    if (v == QLatin1String("true") || v == QLatin1String("yes") || v == QLatin1String("1")) {
        flag = true;
        return true;
    }
    if (v == QLatin1String("false") || v == QLatin1String("no") || v == QLatin1String("0")) {
        flag = false;
        return true;
    }
    return false;
}

// The name of --config's file, taken out of the arguments; empty when none.
// False when --config lacks its file or is given twice.
bool takeConfigFile(QStringList &arguments, QString &file, QString &error) {
    const QString option = QStringLiteral("--config");
    for (qsizetype i = 1; i < arguments.size();) {
        QString name;
        if (arguments[i] == option) {
            if (i + 1 >= arguments.size()) {
                error = QStringLiteral("--config: missing its file");
                return false;
            }
            name = arguments[i + 1];
            arguments.remove(i, 2);
        } else if (arguments[i].startsWith(option + QLatin1Char('='))) {
            name = arguments[i].mid(option.size() + 1);
            arguments.remove(i);
        } else {
            ++i;
            continue;
        }
        if (!file.isEmpty()) {
            error = QStringLiteral("--config: given twice");
            return false;
        }
        file = name;
    }
    return true;
}

} // namespace

bool configArguments(const QString &file, const QStringList &valueOptions,
                     const QStringList &flagOptions, QStringList &arguments, QString &error) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("--config: cannot read %1: %2").arg(file, in.errorString());
        return false;
    }
    if (in.size() > maxConfigBytes) {
        error =
            QStringLiteral("--config: %1 is larger than %2 bytes").arg(file).arg(maxConfigBytes);
        return false;
    }
    const QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString where = QStringLiteral("%1:%2").arg(file).arg(n + 1);
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) {
            error = QStringLiteral("%1: expected key = value: %2").arg(where, line);
            return false;
        }
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        bool flag = false;
        if (valueOptions.contains(key)) {
            arguments << QStringLiteral("--") + key << value;
        } else if (flagOptions.contains(key)) {
            if (!isFlagValue(value, flag)) {
                error = QStringLiteral("%1: %2 takes yes or no: %3").arg(where, key, value);
                return false;
            }
            if (flag)
                arguments << QStringLiteral("--") + key;
        } else {
            error = QStringLiteral("%1: unknown key: %2").arg(where, key);
            return false;
        }
    }
    return true;
}

QString ServerOptions::gameServerAddress() const {
    if (!publicAddress.isEmpty())
        return publicAddress;
    if (listen == QHostAddress::Any || listen == QHostAddress::AnyIPv4 ||
        listen == QHostAddress::AnyIPv6)
        return QStringLiteral("127.0.0.1");
    return listen.toString();
}

QString defaultDataDir(const QString &applicationDir) {
    return QDir(applicationDir).filePath(QStringLiteral("wem-data"));
}

ParsedOptions parseServerOptions(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "wem-server: the online services of Quarn (accounts, world lists, chat, statistics,\n"
        "tournament lobby), its game server for tournament tables, and the pages,\n"
        "photos, downloads, songs and radio streams the game fetches."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption listen(
        QStringLiteral("listen"),
        QStringLiteral("Address to listen on for HTTP and the game server (default 127.0.0.1; "
                       "0.0.0.0 for every interface)."),
        QStringLiteral("ADDR"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption httpPort(
        QStringLiteral("http-port"),
        QStringLiteral("HTTP port of the services and pages (default 8046; 0 picks a free one)."),
        QStringLiteral("N"), QStringLiteral("8046"));
    const QCommandLineOption gameBase(
        QStringLiteral("game-port-base"),
        QStringLiteral("Game server base port: table t listens on N + t, t = 1 to 10 "
                       "(default 25046)."),
        QStringLiteral("N"), QStringLiteral("25046"));
    const QCommandLineOption data(
        QStringLiteral("data"),
        QStringLiteral("Data folder: the SQLite database, photos, downloads, songs and page "
                       "overrides (default: wem-data beside the executable)."),
        QStringLiteral("DIR"));
    const QCommandLineOption db(
        QStringLiteral("db"),
        QStringLiteral("Database: sqlite:FILE, or postgresql://USER:PASSWORD@HOST:PORT/NAME "
                       "(default: SQLite file wem.sqlite in the data folder)."),
        QStringLiteral("URL"));
    const QCommandLineOption publicAddr(
        QStringLiteral("public-address"),
        QStringLiteral("Address the tournament lobby gives players for the game server "
                       "(default: the listen address, 127.0.0.1 when listening everywhere)."),
        QStringLiteral("ADDR"));
    const QCommandLineOption quiet(QStringLiteral("quiet"),
                                   QStringLiteral("Do not log one line per request."));
    const QCommandLineOption perAddress(
        QStringLiteral("max-connections-per-address"),
        QStringLiteral("HTTP connections one caller address may hold at once (default 64)."),
        QStringLiteral("N"), QStringLiteral("64"));
    const QCommandLineOption total(
        QStringLiteral("max-connections"),
        QStringLiteral("HTTP connections at once; beyond it the longest idle one is closed "
                       "(default 4096)."),
        QStringLiteral("N"), QStringLiteral("4096"));
    const QCommandLineOption tlsCert(
        QStringLiteral("tls-cert"),
        QStringLiteral("HTTPS: the server's certificate (PEM, followed by its chain); with "
                       "--tls-key the HTTP port answers only over TLS."),
        QStringLiteral("FILE"));
    const QCommandLineOption tlsKey(QStringLiteral("tls-key"),
                                    QStringLiteral("HTTPS: the certificate's private key "
                                                   "(PEM, unencrypted)."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption config(
        QStringLiteral("config"),
        QStringLiteral("Read the options from FILE first: one \"key = value\" line per option, "
                       "the key being the option's name without \"--\" (quiet = yes); lines "
                       "starting with # are comments. The command line overrides the file."),
        QStringLiteral("FILE"));
    parser.addOptions({help, config, listen, httpPort, gameBase, data, db, publicAddr, quiet,
                       perAddress, total, tlsCert, tlsKey});

    // The file's options go first: for an option given twice the last value
    // counts, so the command line overrides the file.
    QStringList commandLine = arguments;
    QString configFile;
    QString configError;
    if (!takeConfigFile(commandLine, configFile, configError))
        return failure(configError);
    QStringList effective = commandLine.mid(0, 1);
    if (!configFile.isEmpty()) {
        QStringList valueOptions;
        for (const QCommandLineOption *option :
             {&listen, &httpPort, &gameBase, &data, &db, &publicAddr, &perAddress, &total, &tlsCert,
              &tlsKey})
            valueOptions << option->names().first();
        if (!configArguments(configFile, valueOptions, quiet.names(), effective, configError))
            return failure(configError);
    }
    effective << commandLine.mid(1);

    if (!parser.parse(effective))
        return failure(parser.errorText() + "\n" + parser.helpText());
    if (parser.isSet(help))
        return {std::nullopt, parser.helpText(), 0};
    if (!parser.positionalArguments().isEmpty())
        return failure(
            QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments().first()));

    ServerOptions options;
    if (!options.listen.setAddress(parser.value(listen)))
        return failure(QStringLiteral("--listen: not an address: %1").arg(parser.value(listen)));
    const auto http = portValue(parser.value(httpPort), true);
    if (!http)
        return failure(QStringLiteral("--http-port: not a port: %1").arg(parser.value(httpPort)));
    options.httpPort = *http;
    const auto base = portValue(parser.value(gameBase), false);
    if (!base || *base > 65535 - 10)
        return failure(
            QStringLiteral("--game-port-base: must leave room for ten tables below 65536: %1")
                .arg(parser.value(gameBase)));
    options.gamePortBase = *base;
    options.dataDir = parser.value(data);
    options.databaseUrl = parser.value(db);
    if (!options.databaseUrl.isEmpty() &&
        !options.databaseUrl.startsWith(QStringLiteral("sqlite:")) &&
        !options.databaseUrl.startsWith(QStringLiteral("postgresql://")) &&
        !options.databaseUrl.startsWith(QStringLiteral("postgres://")))
        return failure(QStringLiteral("--db: expected sqlite:FILE or postgresql://...: %1")
                           .arg(options.databaseUrl));
    options.publicAddress = parser.value(publicAddr);
    if (!options.publicAddress.isEmpty() && QHostAddress(options.publicAddress).isNull())
        return failure(
            QStringLiteral("--public-address: not an address: %1").arg(options.publicAddress));
    options.quiet = parser.isSet(quiet);
    for (const auto &[option, target] : {std::pair{&perAddress, &options.maxConnectionsPerAddress},
                                         std::pair{&total, &options.maxConnections}}) {
        bool ok = false;
        const int value = parser.value(*option).toInt(&ok);
        if (!ok || value < 1 || value > 1'000'000)
            return failure(QStringLiteral("--%1: expected a number from 1 to 1000000: %2")
                               .arg(option->names().first(), parser.value(*option)));
        *target = value;
    }
    options.tlsCert = parser.value(tlsCert);
    options.tlsKey = parser.value(tlsKey);
    if (options.tlsCert.isEmpty() != options.tlsKey.isEmpty())
        return failure(QStringLiteral("--tls-cert and --tls-key go together"));
    return {options, QString(), 0};
}

} // namespace server
