#include "Foundation/BloccoSuFile_Unit.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArrayList>
#include <QCoreApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>
#include <QTime>
#include <cerrno>
#include <cstring>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

namespace BloccoSuFile_Unit_detail {

constexpr qsizetype kMaxTesto = 4096;
constexpr qsizetype kMaxCampo = 128;
// The folder's own lock is held for a few system calls: a taker that cannot have it in this
// time goes on without it (the file's own lock still decides).
constexpr int kAttesaCartellaMs = 2000;
constexpr int kPausaMs = 20;

QString Errno(int a_errno) { return QString::fromLocal8Bit(std::strerror(a_errno)); }

// A field as a message may show it: printable, bounded.
QString Campo(const QByteArray& a_valore) {
    QString out;
    for (QChar c : QString::fromUtf8(a_valore).trimmed()) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Format) continue;
        if (c == u'"') c = u'\'';
        out += c;
        if (out.size() >= kMaxCampo) break;
    }
    return out;
}

bool ComeFile(const struct stat& a_st) { return S_ISREG(a_st.st_mode); }

bool StessoFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether a_path still names the file open as a_fd.
bool NomeDelFile(const QByteArray& a_path, int a_fd) {
    struct stat sp {}, sf {};
    return ::lstat(a_path.constData(), &sp) == 0 && ::fstat(a_fd, &sf) == 0 && ComeFile(sp) && StessoFile(sp, sf);
}

enum class TLock { Preso, Tenuto, Errore };

// An exclusive lock on the whole file, without waiting: the open file's own (it goes with its
// last descriptor, whatever thread or process has it), or the whole file's where the system has
// no such locks.
TLock Blocca(int a_fd, int& a_errno) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    if (::fcntl(a_fd, F_OFD_SETLK, &fl) == 0) return TLock::Preso;
    a_errno = errno;
    if (a_errno == EINVAL) {
        if (::flock(a_fd, LOCK_EX | LOCK_NB) == 0) return TLock::Preso;
        a_errno = errno;
    }
    return a_errno == EAGAIN || a_errno == EACCES || a_errno == EWOULDBLOCK ? TLock::Tenuto : TLock::Errore;
}

// Whether another open file holds a lock on the file open (for reading only) as a_fd.
TLock ChiTiene(int a_fd, int& a_errno) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    if (::fcntl(a_fd, F_OFD_GETLK, &fl) == 0) return fl.l_type == F_UNLCK ? TLock::Preso : TLock::Tenuto;
    a_errno = errno;
    if (a_errno != EINVAL) return TLock::Errore;
    if (::flock(a_fd, LOCK_EX | LOCK_NB) == 0) {
        (void)::flock(a_fd, LOCK_UN);
        return TLock::Preso;
    }
    a_errno = errno;
    return a_errno == EWOULDBLOCK ? TLock::Tenuto : TLock::Errore;
}

// For a file this process may not open: whether the system's table of locks has one on it.
// Answers Errore when the table cannot be read.
TLock ChiTieneDallaTabella(const struct stat& a_st) {
    QFile f(u"/proc/locks"_s);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return TLock::Errore;
    const QByteArray ino = QByteArray::number(quint64(a_st.st_ino));
    for (const QByteArray& riga : f.readAll().split('\n')) {
        // "1: OFDLCK ADVISORY WRITE -1 08:01:1234 0 EOF": the file is "major:minor:inode". The
        // device numbers of some file systems differ from what stat tells: the inode alone counts
        // (a lock on another file with the same number refuses, which is the safe side).
        for (const QByteArray& parte : riga.simplified().split(' ')) {
            const QByteArrayList campi = parte.split(':');
            if (campi.size() == 3 && campi[2] == ino) return TLock::Tenuto;
        }
    }
    return TLock::Preso;
}

TBloccoSuFile_Titolare LeggiTitolare(int a_fd) {
    QByteArray testo(kMaxTesto, '\0');
    const ssize_t n = ::pread(a_fd, testo.data(), size_t(testo.size()), 0);
    testo.truncate(n > 0 ? qsizetype(n) : 0);
    return TBloccoSuFile_Titolare::DaTesto(testo);
}

TBloccoSuFile_Titolare LeggiTitolare(const QByteArray& a_path) {
    const int fd = ::open(a_path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return {};
    struct stat st {};
    TBloccoSuFile_Titolare t;
    if (::fstat(fd, &st) == 0 && ComeFile(st)) t = LeggiTitolare(fd);
    ::close(fd);
    return t;
}

void ScriviTitolare(int a_fd) {
    const QByteArray testo = TBloccoSuFile_Titolare::QuestoProcesso().Testo();
    // Who holds it is only for the messages: a file that cannot take the text still locks.
    if (::ftruncate(a_fd, 0) != 0) return;
    qsizetype fatto = 0;
    while (fatto < testo.size()) {
        const ssize_t n = ::pwrite(a_fd, testo.constData() + fatto, size_t(testo.size() - fatto), off_t(fatto));
        if (n <= 0 && errno != EINTR) return;
        if (n > 0) fatto += qsizetype(n);
    }
}

// Takers of one folder one at a time: the folder's own lock, for as long as this object lives.
class TTurnoCartella {
public:
    explicit TTurnoCartella(const QByteArray& a_cartella) {
        FFd = ::open(a_cartella.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (FFd < 0) return;
        const QDeadlineTimer scadenza(kAttesaCartellaMs);
        for (;;) {
            if (::flock(FFd, LOCK_EX | LOCK_NB) == 0) return;
            // A file system without such locks: the file's own lock still decides.
            if (errno != EWOULDBLOCK && errno != EINTR) break;
            if (scadenza.hasExpired()) break;
            QThread::msleep(1);
        }
        ::close(FFd);
        FFd = -1;
    }
    ~TTurnoCartella() {
        if (FFd >= 0) ::close(FFd);
    }
    TTurnoCartella(const TTurnoCartella&) = delete;
    TTurnoCartella& operator=(const TTurnoCartella&) = delete;

private:
    int FFd = -1;
};

struct TEsitoPassata {
    TBloccoSuFile_Esito Esito = TBloccoSuFile_Esito::Errore;
    int Fd = -1;
    TBloccoSuFile_Titolare Titolare;
    QString Motivo;
};

TEsitoPassata Errore(const QString& a_motivo) {
    TEsitoPassata e;
    e.Motivo = a_motivo;
    return e;
}

TEsitoPassata Tenuto(TBloccoSuFile_Titolare a_titolare) {
    TEsitoPassata e;
    e.Esito = TBloccoSuFile_Esito::Tenuto;
    e.Titolare = std::move(a_titolare);
    return e;
}

TEsitoPassata Preso(int a_fd) {
    ScriviTitolare(a_fd);
    TEsitoPassata e;
    e.Esito = TBloccoSuFile_Esito::Preso;
    e.Fd = a_fd;
    return e;
}

QByteArray NomeAccanto(const QByteArray& a_path, const char* a_cosa) {
    return a_path + '.' + a_cosa + '-' + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
}

// A lock file that no running process holds but that cannot be locked where it is (it cannot be
// written, or it is no plain file): a new file, locked and filled first, takes its name in one
// step; a folder of that name is moved aside (removed when empty).
TEsitoPassata Sostituisci(const QString& a_file, const QByteArray& a_path, const struct stat& a_vecchio) {
    QByteArray modello = NomeAccanto(a_path, "nuovo") + "XXXXXX";
    const int fd = ::mkostemp(modello.data(), O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        return Errore(Format(u"il file \"%s\" non può essere creato: %s"_s, {a_file, Errno(e)}));
    }
    const auto scarta = [&](const QString& a_motivo) {
        ::close(fd);
        (void)::unlink(modello.constData());
        return Errore(a_motivo);
    };
    // Others may read who holds it, whatever the creation mask.
    (void)::fchmod(fd, 0644);
    int e = 0;
    if (Blocca(fd, e) != TLock::Preso)
        return scarta(Format(u"il file \"%s\" non può essere bloccato: %s"_s, {a_file, Errno(e)}));
    if (S_ISDIR(a_vecchio.st_mode) && ::rmdir(a_path.constData()) != 0) {
        const QByteArray via = NomeAccanto(a_path, "cartella");
        if (::rename(a_path.constData(), via.constData()) != 0) {
            e = errno;
            return scarta(Format(u"al posto del file \"%s\" c'è una cartella, che non può essere spostata: %s"_s,
                                 {a_file, Errno(e)}));
        }
    }
    if (::rename(modello.constData(), a_path.constData()) != 0) {
        e = errno;
        return scarta(Format(u"il file \"%s\" non può essere sostituito: %s"_s, {a_file, Errno(e)}));
    }
    return Preso(fd);
}

// The lock file just opened for writing as a_fd, locked: taken while its name still leads to it;
// else a_fd is closed and the answer is held (with who holds it), failed, or changed meanwhile.
TEsitoPassata BloccaAperto(const QString& a_file, const QByteArray& a_path, int a_fd) {
    int e = 0;
    const TLock l = Blocca(a_fd, e);
    if (l == TLock::Preso && NomeDelFile(a_path, a_fd)) return Preso(a_fd);
    TBloccoSuFile_Titolare t = l == TLock::Tenuto ? LeggiTitolare(a_fd) : TBloccoSuFile_Titolare();
    ::close(a_fd);
    if (l == TLock::Tenuto) return Tenuto(t);
    if (l == TLock::Errore) return Errore(Format(u"il file \"%s\" non può essere bloccato: %s"_s, {a_file, Errno(e)}));
    return {};
}

// One look at the file: taken, held, failed, or (Errore without a reason) changed meanwhile.
TEsitoPassata Passata(const QString& a_file, const QByteArray& a_path) {
    struct stat st {};
    if (::lstat(a_path.constData(), &st) != 0) {
        int e = errno;
        if (e != ENOENT) return Errore(Format(u"il file \"%s\" non può essere letto: %s"_s, {a_file, Errno(e)}));
        const int fd = ::open(a_path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            e = errno;
            if (e == EEXIST) return {};
            return Errore(Format(u"il file \"%s\" non può essere creato: %s"_s, {a_file, Errno(e)}));
        }
        (void)::fchmod(fd, 0644);
        return BloccaAperto(a_file, a_path, fd);
    }
    if (ComeFile(st)) {
        const int fd = ::open(a_path.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0) {
            struct stat sf {};
            if (::fstat(fd, &sf) != 0 || !ComeFile(sf) || !StessoFile(st, sf)) {
                ::close(fd);
                return {};
            }
            return BloccaAperto(a_file, a_path, fd);
        }
        const int e = errno;
        if (e == ELOOP || e == ENOENT) return {};
        if (e == EROFS) return Errore(Format(u"il file \"%s\" non può essere scritto: %s"_s, {a_file, Errno(e)}));
        if (e != EACCES && e != EPERM && e != ETXTBSY)
            return Errore(Format(u"il file \"%s\" non può essere aperto: %s"_s, {a_file, Errno(e)}));
        // Read-only, or another user's: a holder shows on the file itself, or in the system's table.
        const int rd = ::open(a_path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        TLock l = TLock::Errore;
        int e2 = 0;
        TBloccoSuFile_Titolare t;
        if (rd >= 0) {
            struct stat sf {};
            if (::fstat(rd, &sf) != 0 || !StessoFile(st, sf)) {
                ::close(rd);
                return {};
            }
            l = ChiTiene(rd, e2);
            if (l == TLock::Tenuto) t = LeggiTitolare(rd);
            ::close(rd);
        } else {
            e2 = errno;
            l = ChiTieneDallaTabella(st);
        }
        if (l == TLock::Tenuto) return Tenuto(t);
        if (l == TLock::Errore)
            return Errore(Format(u"il file \"%s\" non può essere letto per sapere se un altro programma lo tiene: %s"_s,
                                 {a_file, Errno(e2 ? e2 : e)}));
        return Sostituisci(a_file, a_path, st);
    }
    if (S_ISLNK(st.st_mode)) {
        // A link is never made by a locker; a plain file it leads to may still be someone's lock.
        const int rd = ::open(a_path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (rd >= 0) {
            struct stat sf {};
            int e = 0;
            const TLock l = ::fstat(rd, &sf) == 0 && ComeFile(sf) ? ChiTiene(rd, e) : TLock::Preso;
            TBloccoSuFile_Titolare t = l == TLock::Tenuto ? LeggiTitolare(rd) : TBloccoSuFile_Titolare();
            ::close(rd);
            if (l == TLock::Tenuto) return Tenuto(t);
        }
    }
    // A folder, a link, a pipe, a device...: never a lock, replaced.
    return Sostituisci(a_file, a_path, st);
}

QString NomeUtente() {
    const uid_t uid = ::geteuid();
    long dim = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    QByteArray buf(dim > 0 ? qsizetype(dim) : 16384, '\0');
    struct passwd pw {};
    struct passwd* r = nullptr;
    if (::getpwuid_r(uid, &pw, buf.data(), size_t(buf.size()), &r) == 0 && r && r->pw_name)
        return QString::fromLocal8Bit(r->pw_name);
    const QString env = qEnvironmentVariable("USER");
    return env.isEmpty() ? QString::number(uid) : env;
}

}  // namespace BloccoSuFile_Unit_detail

namespace BSF = BloccoSuFile_Unit_detail;

// --- who holds it ---

QString TBloccoSuFile_Titolare::Descrizione() const {
    QStringList chi;
    if (Pid > 0) chi << Format(u"processo %d"_s, {Pid});
    if (!Utente.isEmpty()) chi << Format(u"dell'utente \"%s\""_s, {Utente});
    if (!Computer.isEmpty())
        chi << (Computer == QSysInfo::machineHostName() ? u"su questo computer"_s : Format(u"sul computer \"%s\""_s, {Computer}));
    QString testo = chi.join(u' ');
    if (Dal.isValid()) {
        const QString quando = Format(u"dalle %s del %s"_s, {Dal.time().toString(u"HH:mm"_s), Dal.date().toString(u"dd/MM/yyyy"_s)});
        testo = testo.isEmpty() ? quando : testo + u", "_s + quando;
    }
    return testo.isEmpty() ? QString() : u" ("_s + testo + u')';
}

TBloccoSuFile_Titolare TBloccoSuFile_Titolare::QuestoProcesso() {
    TBloccoSuFile_Titolare t;
    t.Pid = int64_t(::getpid());
    t.Programma = BSF::Campo(QCoreApplication::applicationName().toUtf8());
    t.Computer = BSF::Campo(QSysInfo::machineHostName().toUtf8());
    t.Utente = BSF::Campo(BSF::NomeUtente().toUtf8());
    const QDateTime ora = DateTimeCore::ToQDateTimeNaive(TClock::Now());
    t.Dal = QDateTime(ora.date(), QTime(ora.time().hour(), ora.time().minute(), ora.time().second()), Qt::UTC);
    return t;
}

QByteArray TBloccoSuFile_Titolare::Testo() const {
    QByteArray out;
    if (Pid > 0) out += "pid=" + QByteArray::number(Pid) + '\n';
    if (!Programma.isEmpty()) out += "programma=" + Programma.toUtf8() + '\n';
    if (!Computer.isEmpty()) out += "computer=" + Computer.toUtf8() + '\n';
    if (!Utente.isEmpty()) out += "utente=" + Utente.toUtf8() + '\n';
    if (Dal.isValid()) out += "dal=" + Dal.toString(u"yyyy-MM-dd HH:mm:ss"_s).toUtf8() + '\n';
    return out;
}

TBloccoSuFile_Titolare TBloccoSuFile_Titolare::DaTesto(const QByteArray& a_testo) {
    TBloccoSuFile_Titolare t;
    for (const QByteArray& riga : a_testo.left(BSF::kMaxTesto).split('\n')) {
        const qsizetype uguale = riga.indexOf('=');
        if (uguale <= 0) continue;
        const QByteArray nome = riga.left(uguale).trimmed();
        const QByteArray valore = riga.mid(uguale + 1).trimmed();
        if (nome == "pid") {
            bool ok = false;
            const qlonglong pid = valore.toLongLong(&ok);
            if (ok && pid > 0 && pid <= 0x7FFFFFFF && !valore.startsWith('+')) t.Pid = pid;
        } else if (nome == "programma") {
            t.Programma = BSF::Campo(valore);
        } else if (nome == "computer") {
            t.Computer = BSF::Campo(valore);
        } else if (nome == "utente") {
            t.Utente = BSF::Campo(valore);
        } else if (nome == "dal") {
            const QDateTime d = QDateTime::fromString(QString::fromLatin1(valore), u"yyyy-MM-dd HH:mm:ss"_s);
            if (d.isValid()) t.Dal = QDateTime(d.date(), d.time(), Qt::UTC);
        }
    }
    return t;
}

// --- the lock ---

TBloccoSuFile::TBloccoSuFile(QString a_file, int a_fd)
    : FFile(std::move(a_file)), FFd(a_fd), FPidDiChiLoPrese(int64_t(::getpid())) {}

TBloccoSuFile::~TBloccoSuFile() { Rilascia(); }

void TBloccoSuFile::Rilascia() {
    if (FFd < 0) return;
    if (FPidDiChiLoPrese == int64_t(::getpid())) {
        const QByteArray path = QFile::encodeName(FFile);
        // Removed while still held: a taker that opened it meanwhile finds its name gone and
        // starts again.
        const BSF::TTurnoCartella turno(QFile::encodeName(QFileInfo(FFile).absolutePath()));
        if (BSF::NomeDelFile(path, FFd)) (void)::unlink(path.constData());
    }
    ::close(FFd);
    FFd = -1;
}

std::unique_ptr<TBloccoSuFile> TBloccoSuFile::Prendi(const QString& a_file, int a_attesaMs, TBloccoSuFile_Esito& a_esito,
                                                    TBloccoSuFile_Titolare& a_titolare, QString& a_motivo) {
    a_esito = TBloccoSuFile_Esito::Errore;
    a_titolare = TBloccoSuFile_Titolare();
    a_motivo.clear();
    if (a_file.isEmpty()) {
        a_motivo = u"il file del blocco non è indicato"_s;
        return nullptr;
    }
    const QString file = QFileInfo(a_file).absoluteFilePath();
    const QByteArray path = QFile::encodeName(file);
    const QDeadlineTimer scadenza(std::max(0, a_attesaMs));
    for (;;) {
        BSF::TEsitoPassata e;
        {
            const BSF::TTurnoCartella turno(QFile::encodeName(QFileInfo(file).absolutePath()));
            // A file changed between two looks is looked at again: a few times at most.
            for (int volta = 0; volta < 8; ++volta) {
                e = BSF::Passata(file, path);
                if (e.Esito != TBloccoSuFile_Esito::Errore || !e.Motivo.isEmpty()) break;
            }
        }
        if (e.Esito == TBloccoSuFile_Esito::Preso) {
            a_esito = e.Esito;
            return std::unique_ptr<TBloccoSuFile>(new TBloccoSuFile(file, e.Fd));
        }
        if (e.Esito == TBloccoSuFile_Esito::Tenuto && !scadenza.hasExpired()) {
            QThread::msleep(BSF::kPausaMs);
            continue;
        }
        a_esito = e.Esito;
        a_titolare = e.Titolare;
        a_motivo = e.Esito == TBloccoSuFile_Esito::Errore && e.Motivo.isEmpty()
                       ? Format(u"il file \"%s\" cambia di continuo"_s, {file})
                       : e.Motivo;
        return nullptr;
    }
}
