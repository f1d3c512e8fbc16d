// The school's store against a real PostgreSQL server, started for these
// tests by server.sh (LETTORIA_PG_DIR: its folder, port and pgpass file).
#include "risultati/archivioscuola.h"
#include "risultati/schema.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <thread>

namespace {

const QDateTime Inizio(QDate(2026, 3, 2), QTime(9, 15), QTimeZone(3600)); // a Monday

QString NomeGenerato()
{
    return QStringLiteral("Alunno-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

RispostaRegistrata Risp(const QString &bambino, const QDateTime &momento, const QString &parola, bool esatta,
                        const QString &scelta = QString())
{
    return {bambino, momento, {bambino, QStringLiteral("Una parola e tre figure"), parola, scelta.isEmpty() ? parola : scelta, esatta,
                               1200 + momento.time().second(), QStringLiteral("1p.txt"), TipoCarattere::Corsivo}};
}

// A PostgreSQL server of the tests: its folder holds the socket, the port and the password file.
struct Server
{
    QString cartella;
    QString porta() const
    {
        QFile f(cartella + QStringLiteral("/porta"));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QString();
    }
    QString indirizzo(const QString &database, const QString &utente = QStringLiteral("prova")) const
    {
        return QStringLiteral("postgresql://%1@%2:%3/%4")
            .arg(utente, QString::fromLatin1(QUrl::toPercentEncoding(cartella)), porta(), database);
    }
    IndirizzoServer leggi(const QString &database, const QString &utente = QStringLiteral("prova")) const
    {
        return *LeggiIndirizzo(indirizzo(database, utente), nullptr);
    }
    bool comando(const QString &azione) const
    {
        return QProcess::execute(qEnvironmentVariable("LETTORIA_SERVER_SH"), {azione, cartella}) == 0;
    }
};

// Runs SQL on a database of the server as the superuser; the rows.
QList<QVariantList> Sql(const Server &s, const QString &database, const QString &istruzione)
{
    QList<QVariantList> righe;
    const QString nome = QStringLiteral("prova_sql");
    {
        QString motivo;
        if (!ApriServer(nome, s.leggi(database), &motivo))
            qWarning("%s", qPrintable(motivo));
        QSqlDatabase db = QSqlDatabase::database(nome, false);
        QSqlQuery q(db);
        q.exec(istruzione);
        while (q.next()) {
            righe.append(QVariantList());
            for (int i = 0; i < q.record().count(); ++i)
                righe.last().append(q.value(i));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
    return righe;
}

QString NuovoDatabase(const Server &s)
{
    const QString nome = QStringLiteral("prova_%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    Sql(s, QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE ") + nome);
    return nome;
}

int Conta(const Server &s, const QString &database, const QString &istruzione)
{
    const QList<QVariantList> r = Sql(s, database, istruzione);
    return r.isEmpty() ? -1 : r[0][0].toInt();
}

} // namespace

class TestArchivioScuola : public QObject
{
    Q_OBJECT

    Server server_{qEnvironmentVariable("LETTORIA_PG_DIR")};

private slots:
    void initTestCase()
    {
        QVERIFY2(!server_.porta().isEmpty(), "the test server is started by server.sh (see tests/CMakeLists.txt)");
        qputenv("PGPASSFILE", (server_.cartella + QStringLiteral("/pgpass")).toLocal8Bit());
    }

    // The address as the teacher writes it: what libpq gets, or why not.
    void indirizzi_data()
    {
        QTest::addColumn<QString>("indirizzo");
        QTest::addColumn<QString>("atteso");
        const QString Password = QStringLiteral("La password non si scrive nell'indirizzo: va nel file .pgpass di questo computer "
                                                "(vedi il LEGGIMI, \"L'archivio della scuola\").");
        const QString comuni = QStringLiteral("application_name='lettoria2';connect_timeout='2';"
                                              "options='-c statement_timeout=2000 -c lock_timeout=2000'");
        QTest::newRow("school server: TLS required")
            << "postgresql://lettoria@server-scuola:5433/lettoria"
            << "server-scuola|5433|lettoria|lettoria|" + comuni + ";sslmode='require';tcp_user_timeout='2000'";
        QTest::newRow("the address says otherwise") << "postgres://lettoria@10.0.0.5/classi?sslmode=verify-full&sslrootcert=/etc/ca.pem"
                                                    << "10.0.0.5|-1|lettoria|classi|" + comuni
                                                           + ";sslmode='verify-full';sslrootcert='/etc/ca.pem';tcp_user_timeout='2000'";
        QTest::newRow("this machine: no TLS") << "postgresql://lettoria@localhost/lettoria" << "localhost|-1|lettoria|lettoria|" + comuni;
        QTest::newRow("a Unix socket") << "postgresql://maestra@%2Fvar%2Frun%2Fpostgresql/lettoria"
                                       << "/var/run/postgresql|-1|maestra|lettoria|" + comuni;
        QTest::newRow("IPv6 loopback") << "postgresql://lettoria@[::1]:5432/lettoria" << "::1|5432|lettoria|lettoria|" + comuni;
        // A quote in a value is escaped for libpq, not left to end the value.
        QTest::newRow("a quote in a value") << "postgresql://lettoria@localhost/lettoria?sslrootcert=/etc/it's.pem"
                                            << "localhost|-1|lettoria|lettoria|" + comuni + ";sslrootcert='/etc/it\\'s.pem'";
        QTest::newRow("password in the address") << "postgresql://lettoria:segreto@server-scuola/lettoria" << Password;
        QTest::newRow("password as a parameter") << "postgresql://lettoria@server-scuola/lettoria?password=segreto" << Password;
        QTest::newRow("not PostgreSQL") << "mysql://server-scuola/lettoria"
                                        << "L'indirizzo deve cominciare con postgresql:// (per esempio "
                                           "postgresql://lettoria@server-scuola/lettoria).";
        QTest::newRow("port not a number") << "postgresql://lettoria@server-scuola:cinque/lettoria"
                                           << "La porta del server deve essere un numero da 1 a 65535.";
        QTest::newRow("port too high") << "postgresql://lettoria@server-scuola:70000/lettoria"
                                       << "La porta del server deve essere un numero da 1 a 65535.";
        QTest::newRow("no host") << "postgresql:///lettoria" << "Nell'indirizzo manca il nome del server.";
        QTest::newRow("a semicolon smuggles an option") << "postgresql://lettoria@server;sslmode=disable/lettoria"
                                                        << "L'indirizzo non può contenere il punto e virgola.";
    }
    void indirizzi()
    {
        QFETCH(QString, indirizzo);
        QFETCH(QString, atteso);
        QString errore;
        const std::optional<IndirizzoServer> a = LeggiIndirizzo(indirizzo, &errore);
        const QString trovato = a ? QStringLiteral("%1|%2|%3|%4|%5").arg(a->host).arg(a->porta).arg(a->utente, a->database, a->opzioni())
                                  : errore;
        QCOMPARE(trovato, atteso);
    }

    // What the teacher reads when the server cannot be used, from the real server's answers.
    void motivi_data()
    {
        QTest::addColumn<QString>("utente");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("pgpass");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("wrong password") << "prova" << "postgres" << "*:*:*:prova:sbagliata\n"
                                        << "La password dell'utente prova è sbagliata: correggila nel file .pgpass di questo computer.";
        QTest::newRow("no password") << "prova" << "postgres" << ""
                                     << "Manca la password dell'utente prova: va scritta nel file .pgpass di questo computer.";
        QTest::newRow("no such database") << "prova" << "nessuno" << "*:*:*:prova:segreto-di-prova\n"
                                          << "Il database nessuno non esiste sul server %1.";
        QTest::newRow("works") << "prova" << "postgres" << "*:*:*:prova:segreto-di-prova\n" << "";
    }
    void motivi()
    {
        QFETCH(QString, utente);
        QFETCH(QString, database);
        QFETCH(QString, pgpass);
        QFETCH(QString, atteso);
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("pgpass")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(pgpass.toUtf8());
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        qputenv("PGPASSFILE", f.fileName().toLocal8Bit());
        const EsitoProva esito = ProvaServer(server_.indirizzo(database, utente));
        qputenv("PGPASSFILE", (server_.cartella + QStringLiteral("/pgpass")).toLocal8Bit());
        QCOMPARE(esito.errore, atteso.contains(QLatin1String("%1")) ? atteso.arg(server_.cartella) : atteso);
    }

    // Nobody listens: said so, in the time libpq's timeout allows.
    void serverSpento()
    {
        QTemporaryDir dir;
        const EsitoProva esito = ProvaServer(QStringLiteral("postgresql://prova@127.0.0.1:1/lettoria"));
        QCOMPARE(esito.errore, QStringLiteral("Il server 127.0.0.1 non risponde: controlla il nome, la porta e la rete."));
        // No server behind a socket folder; a connection that broke says nothing at all.
        QCOMPARE(ProvaServer(QStringLiteral("postgresql://prova@%2Ftmp%2Fnessun-server:5432/lettoria")).errore,
                 QStringLiteral("Il server /tmp/nessun-server non risponde: controlla il nome, la porta e la rete."));
        QCOMPARE(MotivoServer(QString(), *LeggiIndirizzo(QStringLiteral("postgresql://x@scuola/y"), nullptr)),
                 QStringLiteral("Il server scuola non risponde: controlla il nome, la porta e la rete."));
    }

    // The same answers give the same results from the server as from a PC's own file.
    void dueMotori()
    {
        QTemporaryDir soloFile, scuola;
        const QString db = NuovoDatabase(server_);
        ArchivioSqlite file(soloFile.path());
        ArchivioScuola server(scuola.path(), server_.leggi(db));
        const QStringList bambini{NomeGenerato(), NomeGenerato(), NomeGenerato()};
        const QStringList parole{QStringLiteral("PALLA"), QStringLiteral("rana"), QStringLiteral("GELATO"), QStringLiteral("chiave"),
                                 QStringLiteral("SCIARPA"), QString()};
        for (int i = 0; i < 400; ++i) {
            const RispostaRegistrata r = Risp(bambini[i % 3], Inizio.addSecs(i * 3671), parole[i % 6], i % 7 != 3,
                                              i % 7 == 3 ? QStringLiteral("PALA") : QString());
            file.registra(r);
            server.registra(r);
        }
        QVERIFY(server.invia(10000));
        QCOMPARE(server.inAttesa(), 0);
        QCOMPARE(Conta(server_, db, QStringLiteral("SELECT COUNT(*) FROM risposte")), 400);
        const QDateTime adesso = Inizio.addDays(20);
        for (const QString &b : bambini) {
            const auto testo = [](const QList<RispostaRegistrata> &l) {
                QStringList t;
                for (const RispostaRegistrata &r : l)
                    t.append(QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8").arg(r.momento.toString(Qt::ISODate), r.risposta.attivita,
                             r.risposta.parola, r.risposta.scelta).arg(r.risposta.esatta).arg(r.risposta.millisecondi)
                             .arg(r.risposta.lista, TestoCarattere(r.risposta.carattere)));
                return t;
            };
            QCOMPARE(testo(server.risposte(b)), testo(file.risposte(b)));
            QCOMPARE(server.caselle(b), file.caselle(b));
            const PaginaBambino s = server.paginaBambino(b, adesso), f = file.paginaBambino(b, adesso);
            QCOMPARE(s.gruppiSicuri, f.gruppiSicuri);
            QCOMPARE(s.gruppiImparando, f.gruppiImparando);
            QCOMPARE(s.errori.size(), f.errori.size());
            QCOMPARE(s.giorni.size(), f.giorni.size());
            QCOMPARE(s.settimane.last().giuste, f.settimane.last().giuste);
        }
        QCOMPARE(server.quadroClasse(bambini, adesso).livelli, file.quadroClasse(bambini, adesso).livelli);
        QCOMPARE(server.csv(QString()), file.csv(QString()));
    }

    // Two PCs at once on one server: every answer once, whoever reads. Both
    // filled their outboxes while away and send at the same moment, adding
    // new words at once.
    void dueComputer()
    {
        QTemporaryDir pc1, pc2;
        const QString db = NuovoDatabase(server_);
        const QString bambino = NomeGenerato(), compagno = NomeGenerato();
        const IndirizzoServer lontano = *LeggiIndirizzo(server_.indirizzo(db).replace(server_.porta(), QStringLiteral("1")), nullptr);
        {
            ArchivioScuola a(pc1.path(), lontano), b(pc2.path(), lontano);
            std::thread t1([&] {
                for (int i = 0; i < 300; ++i)
                    a.registra(Risp(bambino, Inizio.addSecs(2 * i), QStringLiteral("P%1").arg(i % 97), i % 5 != 0));
            });
            std::thread t2([&] {
                for (int i = 0; i < 300; ++i)
                    b.registra(Risp(compagno, Inizio.addSecs(2 * i + 1), QStringLiteral("Q%1").arg(i % 89), i % 4 != 0));
            });
            t1.join();
            t2.join();
            a.attendi();
            b.attendi();
        }
        // Both start sending at once: each adds its child and its words while the other does.
        std::unique_ptr<ArchivioScuola> pa, pb;
        std::thread c1([&] { pa = std::make_unique<ArchivioScuola>(pc1.path(), server_.leggi(db)); });
        std::thread c2([&] { pb = std::make_unique<ArchivioScuola>(pc2.path(), server_.leggi(db)); });
        c1.join();
        c2.join();
        ArchivioScuola &a = *pa, &b = *pb;
        QVERIFY(a.invia(10000));
        QVERIFY(b.invia(10000));
        QCOMPARE(Conta(server_, db, QStringLiteral("SELECT COUNT(*) FROM risposte")), 600);
        QCOMPARE(Conta(server_, db, QStringLiteral("SELECT COUNT(DISTINCT id) FROM registrazioni")), 600);
        // Each answer still has its own word.
        QCOMPARE(Conta(server_, db, QStringLiteral("SELECT COUNT(*) FROM risposte WHERE parola LIKE 'P%'")), 300);
        QCOMPARE(Conta(server_, db, QStringLiteral("SELECT COUNT(*) FROM risposte WHERE parola LIKE 'Q%'")), 300);
        QCOMPARE(Conta(server_, db, QStringLiteral("SELECT COUNT(*) FROM risposte WHERE parola LIKE 'Q%' AND bambino = '%1'").arg(compagno)), 300);
        QCOMPARE(a.risposte(compagno).size(), 300);
        QCOMPARE(b.risposte(bambino).size(), 300);
    }

    // The server stops in the middle of a run of answers and starts again:
    // the child never waits, every answer arrives, none twice.
    void serverFermato()
    {
        // Under /tmp, which the server's own user can reach when the tests run as root.
        QTemporaryDir cartellaServer(QStringLiteral("/tmp/lettoria-pg-XXXXXX")), pc;
        Server proprio{cartellaServer.path() + QStringLiteral("/pg")};
        QVERIFY(proprio.comando(QStringLiteral("avvia")));
        const QString db = NuovoDatabase(proprio);
        {
            ArchivioScuola a(pc.path(), proprio.leggi(db));
            const QString bambino = NomeGenerato();
            qint64 piuLenta = 0;
            std::thread bambinoGioca([&] {
                for (int i = 0; i < 300; ++i) {
                    QElapsedTimer t;
                    t.start();
                    a.registra(Risp(bambino, Inizio.addSecs(i), QStringLiteral("P%1").arg(i % 11), true));
                    piuLenta = std::max(piuLenta, t.nsecsElapsed());
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
            });
            QTest::qWait(600);
            QVERIFY(proprio.comando(QStringLiteral("ferma")));
            QTest::qWait(1200);
            QVERIFY(proprio.comando(QStringLiteral("avvia")));
            bambinoGioca.join();
            QVERIFY(a.invia(15000));
            QCOMPARE(a.inAttesa(), 0);
            QCOMPARE(Conta(proprio, db, QStringLiteral("SELECT COUNT(*) FROM registrazioni")), 300);
            QCOMPARE(Conta(proprio, db, QStringLiteral("SELECT COUNT(DISTINCT id) FROM registrazioni")), 300);
            // Hand-over only, never a wait on the network (a generous bound for a loaded machine).
            QVERIFY2(piuLenta < 200'000'000, qPrintable(QString::number(piuLenta)));
            // The boxes moved once per answer: P0..P10 answered right 27 or 28 times each, so box 5.
            QCOMPARE(a.caselle(bambino).value(QStringLiteral("p0")), 5);
        }
        proprio.comando(QStringLiteral("togli"));
    }

    // Answers given while the server is away wait on the PC, across a restart of the program.
    void postaDopoRiavvio()
    {
        QTemporaryDir pc;
        const QString db = NuovoDatabase(server_);
        const QString bambino = NomeGenerato();
        {
            // A wrong port: the same PC, the server out of reach.
            ArchivioScuola a(pc.path(), *LeggiIndirizzo(server_.indirizzo(db).replace(server_.porta(), QStringLiteral("1")), nullptr));
            for (int i = 0; i < 5; ++i)
                a.registra(Risp(bambino, Inizio.addSecs(i), QStringLiteral("SOLE"), i != 2));
            QVERIFY(!a.invia(5000));
            QCOMPARE(a.inAttesa(), 5);
            QVERIFY(a.avviso().startsWith(QStringLiteral("L'archivio della scuola non si può usare: Il server")));
            // The teacher still sees this PC's answers.
            QCOMPARE(a.risposte(bambino).size(), 5);
        }
        ArchivioScuola a(pc.path(), server_.leggi(db));
        QVERIFY(a.invia(10000));
        QCOMPARE(a.inAttesa(), 0);
        QCOMPARE(a.avviso(), QString());
        QCOMPARE(Sql(server_, db, QStringLiteral("SELECT parola, esatta FROM risposte ORDER BY momento")),
                 (QList<QVariantList>{{"SOLE", 1}, {"SOLE", 1}, {"SOLE", 0}, {"SOLE", 1}, {"SOLE", 1}}));
    }

    // Tables from a newer program are neither written nor changed; the answers wait.
    void schemaNuovo()
    {
        QTemporaryDir pc;
        const QString db = NuovoDatabase(server_);
        QCOMPARE(ProvaServer(server_.indirizzo(db)).errore, QString());
        Sql(server_, db, QStringLiteral("UPDATE versione_schema SET versione = %1").arg(VersioneSchema() + 1));
        const QString atteso = QStringLiteral("Le tabelle sul server vengono da una versione più nuova di Lettoria (%1, questa conosce "
                                              "la %2): aggiorna il programma su questo computer.")
                                   .arg(VersioneSchema() + 1)
                                   .arg(VersioneSchema());
        QCOMPARE(ProvaServer(server_.indirizzo(db)).errore, atteso);
        ArchivioScuola a(pc.path(), server_.leggi(db));
        a.registra(Risp(NomeGenerato(), Inizio, QStringLiteral("SOLE"), true));
        QVERIFY(!a.invia(5000));
        QCOMPARE(a.inAttesa(), 1);
        QCOMPARE(a.avviso(), QStringLiteral("Le risposte restano su questo computer: ") + atteso);
        QCOMPARE(Conta(server_, db, QStringLiteral("SELECT COUNT(*) FROM registrazioni")), 0);
        QCOMPARE(Conta(server_, db, QStringLiteral("SELECT MAX(versione) FROM versione_schema")), VersioneSchema() + 1);
    }

    // "Cancella i dati di ...": gone from the server and from every PC's file,
    // even the answers another PC had not sent yet; the server's log keeps no name.
    void cancellazione()
    {
        QTemporaryDir pc1, pc2;
        const QString db = NuovoDatabase(server_);
        const QString via = NomeGenerato(), resta = NomeGenerato();
        {
            // PC 2 holds answers of both children that never reached the server.
            ArchivioScuola b(pc2.path(), *LeggiIndirizzo(server_.indirizzo(db).replace(server_.porta(), QStringLiteral("1")), nullptr));
            b.registra(Risp(via, Inizio, QStringLiteral("RANA"), true));
            b.registra(Risp(resta, Inizio, QStringLiteral("RANA"), true));
        }
        ArchivioScuola a(pc1.path(), server_.leggi(db));
        a.registra(Risp(via, Inizio.addSecs(5), QStringLiteral("SOLE"), true));
        QVERIFY(a.invia(10000));
        QVERIFY(a.cancella(via));
        QCOMPARE(Conta(server_, db, QStringLiteral("SELECT COUNT(*) FROM bambini")), 0);
        ArchivioScuola b(pc2.path(), server_.leggi(db));
        QVERIFY(b.invia(10000));
        QCOMPARE(Sql(server_, db, QStringLiteral("SELECT bambino FROM risposte")), (QList<QVariantList>{{resta}}));
        QCOMPARE(b.inAttesa(), 0);
        QCOMPARE(ArchivioSqlite(pc2.path()).risposte(via).size(), 0);
        QCOMPARE(ArchivioSqlite(pc1.path()).risposte(via).size(), 0);
        // Nowhere on the server is the name left.
        for (const char *tabella : {"bambini", "testi", "classe", "modifiche", "caselle"}) {
            const QList<QVariantList> righe = Sql(server_, db, QStringLiteral("SELECT * FROM ") + QLatin1String(tabella));
            for (const QVariantList &r : righe) {
                for (const QVariant &v : r)
                    QVERIFY2(!v.toString().contains(via), tabella);
            }
        }
    }

    // The class list and a renaming reach the other PC.
    void classeERinomina()
    {
        QTemporaryDir pc1, pc2;
        const QString db = NuovoDatabase(server_);
        const QString x = NomeGenerato(), y = NomeGenerato(), z = NomeGenerato();
        ArchivioScuola a(pc1.path(), server_.leggi(db)), b(pc2.path(), server_.leggi(db));
        b.registra(Risp(x, Inizio, QStringLiteral("LUNA"), false));
        QVERIFY(b.invia(10000));
        a.classeCambiata({{x, QStringLiteral("GATTO")}, {y, QString()}});
        QVERIFY(a.rinomina(x, z));
        a.classeCambiata({{z, QStringLiteral("GATTO")}, {y, QString()}});
        QVERIFY(a.invia(10000));
        QVERIFY(b.invia(10000));
        const QList<Bambino> attesa{{z, QStringLiteral("GATTO")}, {y, QString()}};
        QCOMPARE(LeggiClasse(QDir(pc2.path()).filePath(NomeFileClasse)).bambini, attesa);
        QCOMPARE(ArchivioSqlite(pc2.path()).risposte(z).size(), 1);
        QCOMPARE(ArchivioSqlite(pc2.path()).risposte(x).size(), 0);
        QCOMPARE(Sql(server_, db, QStringLiteral("SELECT bambino, parola FROM risposte")), (QList<QVariantList>{{z, "LUNA"}}));
        // The list the teacher brings from a PC when she names the server: on the server and in that PC's file.
        QTemporaryDir pc3;
        const QList<Bambino> portata{{y, QString()}, {z, QStringLiteral("GATTO")}, {x, QStringLiteral("SOLE")}};
        QVERIFY(PortaClasseAlServer(server_.indirizzo(db), portata, pc3.filePath(NomeFileClasse)));
        QCOMPARE(LeggiClasse(pc3.filePath(NomeFileClasse)).bambini, portata);
        QVERIFY(b.invia(10000));
        QCOMPARE(LeggiClasse(QDir(pc2.path()).filePath(NomeFileClasse)).bambini, portata);
        QVERIFY(!PortaClasseAlServer(server_.indirizzo(db).replace(server_.porta(), QStringLiteral("1")), portata,
                                     pc3.filePath(NomeFileClasse)));
    }

    // The README's script: the program's role can do its work and no more.
    void privilegiMinimi()
    {
        QFile leggimi(qEnvironmentVariable("LETTORIA_LEGGIMI"));
        QVERIFY(leggimi.open(QIODevice::ReadOnly));
        const QString testo = QString::fromUtf8(leggimi.readAll());
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("```sql\\n(-- Lettoria 2: .*?)```"),
                                                             QRegularExpression::DotMatchesEverythingOption).match(testo);
        QVERIFY2(m.hasMatch(), "the README holds the script");
        const QString suffisso = QStringLiteral("_%1").arg(QRandomGenerator::global()->generate() % 100000);
        QString script = m.captured(1);
        script.replace(QStringLiteral("lettoria_proprietario"), QStringLiteral("lettoria_proprietario") + suffisso)
            .replace(QStringLiteral("lettoria LOGIN"), QStringLiteral("lettoria") + suffisso + QStringLiteral(" LOGIN"))
            .replace(QStringLiteral("TO lettoria;"), QStringLiteral("TO lettoria") + suffisso + QStringLiteral(";"))
            .replace(QStringLiteral("DATABASE lettoria "), QStringLiteral("DATABASE lettoria") + suffisso + QStringLiteral(" "))
            .replace(QStringLiteral("\\connect lettoria"), QStringLiteral("\\connect lettoria") + suffisso);
        QProcess psql;
        psql.start(QStringLiteral("psql"), {QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-q"),
                                            server_.indirizzo(QStringLiteral("postgres"))});
        psql.write(script.toUtf8());
        psql.closeWriteChannel();
        QVERIFY(psql.waitForFinished(30000));
        QVERIFY2(psql.exitCode() == 0, psql.readAllStandardError().constData());
        const QString db = QStringLiteral("lettoria") + suffisso;
        // The passwords the script asks to change, in a pgpass of the test's own.
        QTemporaryDir dir;
        QFile pgpass(dir.filePath(QStringLiteral("pgpass")));
        QVERIFY(pgpass.open(QIODevice::WriteOnly));
        pgpass.write(QStringLiteral("*:*:*:lettoria_proprietario%1:cambiami-proprietario\n*:*:*:lettoria%1:cambiami\n"
                                    "*:*:*:prova:segreto-di-prova\n").arg(suffisso).toUtf8());
        pgpass.close();
        pgpass.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        qputenv("PGPASSFILE", pgpass.fileName().toLocal8Bit());
        const auto ripristina = qScopeGuard([&] { qputenv("PGPASSFILE", (server_.cartella + QStringLiteral("/pgpass")).toLocal8Bit()); });
        const QString ruolo = QStringLiteral("lettoria") + suffisso;
        // The program's role cannot make the tables; the owner's, once, can.
        QVERIFY(ProvaServer(server_.indirizzo(db, ruolo)).errore.startsWith(QStringLiteral("L'utente ") + ruolo));
        QCOMPARE(ProvaServer(server_.indirizzo(db, QStringLiteral("lettoria_proprietario") + suffisso)).errore, QString());
        QCOMPARE(ProvaServer(server_.indirizzo(db, ruolo)).errore, QString());
        QTemporaryDir pc;
        const QString x = NomeGenerato(), y = NomeGenerato();
        {
            ArchivioScuola a(pc.path(), server_.leggi(db, ruolo));
            a.registra(Risp(x, Inizio, QStringLiteral("RANA"), true));
            a.registra(Risp(y, Inizio, QStringLiteral("RANA"), false));
            a.classeCambiata({{x, QString()}, {y, QString()}});
            QVERIFY(a.invia(10000));
            QVERIFY(a.rinomina(x, x + QStringLiteral("-bis")));
            QVERIFY(a.cancella(y));
            QVERIFY(a.invia(10000));
            QCOMPARE(a.avviso(), QString());
            QCOMPARE(a.risposte(x + QStringLiteral("-bis")).size(), 1);
        }
        QCOMPARE(Sql(server_, db, QStringLiteral("SELECT bambino FROM risposte")), (QList<QVariantList>{{x + QStringLiteral("-bis")}}));
        // ... and no more: it cannot drop or empty a table.
        const QString nome = QStringLiteral("prova_ruolo");
        {
            QString motivo;
            QVERIFY(ApriServer(nome, server_.leggi(db, ruolo), &motivo));
            QSqlDatabase c = QSqlDatabase::database(nome, false);
            QSqlQuery q(c);
            QVERIFY(!q.exec(QStringLiteral("DROP TABLE registrazioni")));
            QVERIFY(!q.exec(QStringLiteral("TRUNCATE registrazioni")));
            QVERIFY(!q.exec(QStringLiteral("CREATE TABLE altro (x INTEGER)")));
            c.close();
        }
        QSqlDatabase::removeDatabase(nome);
    }
};

QTEST_GUILESS_MAIN(TestArchivioScuola)
#include "tst_archivioscuola.moc"
