#pragma once
// The system's requests to end the program (SIGTERM at a shutdown of the desktop or the computer,
// SIGINT from a terminal's Ctrl-C, SIGHUP when its terminal goes) close it as its window's close
// does, instead of ending it on the spot with its work half written. The handler only writes the
// signal's number to a socket pair, which the event loop of the thread that made this object
// reads; the request then runs there, never inside the handler.
//
// One watcher at a time in a process; a second one made meanwhile watches nothing (Attivo false).

#include <QList>
#include <functional>
#include <memory>
#include <utility>

class QSocketNotifier;

class TSegnaliDiChiusura {
public:
    using TRichiesta = std::function<void(int a_segnale)>;

    // Made on the thread whose event loop runs a_richiesta (the main thread).
    explicit TSegnaliDiChiusura(TRichiesta a_richiesta);
    ~TSegnaliDiChiusura();  // the handlers as they were before
    TSegnaliDiChiusura(const TSegnaliDiChiusura&) = delete;
    TSegnaliDiChiusura& operator=(const TSegnaliDiChiusura&) = delete;

    bool Attivo() const { return FAttivo; }
    void ImpostaRichiesta(TRichiesta a_richiesta) { FRichiesta = std::move(a_richiesta); }
    // SIGTERM, SIGINT, SIGHUP.
    static QList<int> Segnali();

private:
    void Leggi();

    TRichiesta FRichiesta;
    bool FAttivo = false;
    int FFd[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> FNotifier;
    struct TPrima;
    std::unique_ptr<TPrima> FPrima;
};
