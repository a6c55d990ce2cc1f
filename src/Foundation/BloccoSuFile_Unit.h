#pragma once
// A lock that the operating system holds for a process: an advisory lock on an open lock file,
// kept open for as long as the lock is held. The kernel lets it go however the process ends (a
// kill, a crash, a power cut of the process's own namespace), so a lock file left behind holds
// nothing: whatever it contains, and whatever it is (empty, cut short, garbage, unreadable,
// read-only, another user's, a folder, a link), it is taken over when no running process holds
// it. The file's text only says who holds it (process, program, computer, user, since when), for
// the messages of those who are refused.
//
// Two lockers of one file in the same process exclude each other as two processes do. Takers
// of the same folder pass one at a time through the folder's own short lock, so that a file
// replaced by one is never replaced again by another that looked at it before. Any thread.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>

// Who holds a lock, as its file says; each part empty (0) when the file does not say it.
struct TBloccoSuFile_Titolare {
    int64_t Pid = 0;
    QString Programma;
    QString Computer;
    QString Utente;
    QDateTime Dal;  // wall-clock fields (Qt::UTC as a zone-less holder); invalid when unknown

    bool Noto() const { return Pid > 0 || !Computer.isEmpty() || !Utente.isEmpty() || Dal.isValid(); }
    // " (processo 42 dell'utente "anna" su questo computer, dalle 08:15 del 12/07/2024)": what is
    // known, in brackets with a leading blank, to follow "un altro Calvexa"; "" when nothing is.
    QString Descrizione() const;

    // This process, now.
    static TBloccoSuFile_Titolare QuestoProcesso();
    // The file's text ("pid=", "programma=", "computer=", "utente=", "dal=" lines); anything
    // else, or a value out of its form, is left unknown. Bounded: a long text is cut.
    static TBloccoSuFile_Titolare DaTesto(const QByteArray& a_testo);
    QByteArray Testo() const;
};

enum class TBloccoSuFile_Esito {
    Preso,
    Tenuto,  // a running process holds it (this one too, through another locker)
    Errore,  // the file cannot be made, replaced or locked here: the reason says why
};

class TBloccoSuFile {
public:
    ~TBloccoSuFile();  // Rilascia
    TBloccoSuFile(const TBloccoSuFile&) = delete;
    TBloccoSuFile& operator=(const TBloccoSuFile&) = delete;

    // Takes a_file (its folder must exist) for this process, trying again for up to a_attesaMs
    // while another holds it. Null, with a_esito and either a_titolare (Tenuto: as far as its file
    // tells) or a_motivo (Errore: what failed, naming the file, with the system's reason), when
    // it cannot be had. Never raises.
    [[nodiscard]] static std::unique_ptr<TBloccoSuFile> Prendi(const QString& a_file, int a_attesaMs,
                                                              TBloccoSuFile_Esito& a_esito,
                                                              TBloccoSuFile_Titolare& a_titolare, QString& a_motivo);

    // The file goes (when it is still this lock's), then the lock. Only the process that took it
    // removes the file: a forked child that ends lets its copy go and leaves the file alone.
    void Rilascia();
    bool Tenuto() const { return FFd >= 0; }
    const QString& File() const { return FFile; }

private:
    TBloccoSuFile(QString a_file, int a_fd);

    QString FFile;
    int FFd = -1;
    int64_t FPidDiChiLoPrese = 0;
};
