#pragma once
// The installed dialog service reached from any thread: a pool task (a receipt printed by the
// add-booking wizard, a booking code made while saving) hands the question or the message to
// the main thread, where the interface lives. Without an application object the call is made
// on the caller's thread (tests).

#include <QString>

struct TDialogService_AnyThread {
    TDialogService_AnyThread() = delete;
    // The operator's answer; off the main thread the caller waits for it. No without a service.
    static bool ChiediSiNo(const QString& a_testo);
    // Shown without waiting for it to be closed.
    static void MostraMessaggio(const QString& a_testo);
    // A damaged file's message: logged under its tag every time, shown once per text in the run
    // (a file read at every booking or receipt would otherwise show it again and again).
    static void MostraUnaVolta(const QString& a_tag, const QString& a_testo);
};
