#pragma once
// What deleting beaches does to the bookings: once the topology file has been written, every
// booking whose booked spots all lie on the deleted beaches is deleted through the booking
// repository controller. A booking that also holds a spot on a beach that stays is kept whole
// (its spots on the deleted beaches simply no longer show). A booking the repository refuses to
// delete is reported with its reason. Runs on the caller's thread; the async form on a pool task.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class IBookingRepositoryController;
class IClientSideRepository;
class QObject;
class TPrenotazione;
class TTopologia;

struct TGridEditor_EliminaPrenotazioni_Esito {
    QStringList Eliminate;  // ids of the bookings deleted
    QStringList Mantenute;  // ids of the bookings kept (spots on a beach that stays)
    QStringList Rifiutate;  // "code: reason" of the bookings the repository refused to delete
    QString ErroreLettura;  // the bookings could not be read: nothing was deleted
    bool Ok() const { return ErroreLettura.isEmpty() && Rifiutate.isEmpty(); }
    // For the operator: empty when everything went well.
    QString Messaggio() const;
};

struct TGridEditor_EliminaSpiagge {
    TGridEditor_EliminaSpiagge() = delete;

    // The ids of every spot of the beaches (take them before the beaches leave the topology).
    static QSet<QString> CelleDelleSpiagge(const TTopologia* a_topologia, const QStringList& a_spiaggiaIds);
    // True when the booking holds at least one spot and all its booked spots (its spots not
    // deleted; all of them when every one is deleted) are among the ids.
    static bool TuttiIPostiTra(const TPrenotazione& a_po, const QSet<QString>& a_cellaIds);
    static TGridEditor_EliminaPrenotazioni_Esito EliminaPrenotazioni(IClientSideRepository& a_repository,
                                                                     IBookingRepositoryController& a_controller,
                                                                     const QSet<QString>& a_cellaIds);
    // The same on a pool task with the application's repositories; a_done runs on the context's
    // thread (not after the context is gone). Nothing is started for an empty set.
    static void EliminaPrenotazioni_Async(const QSet<QString>& a_cellaIds, QObject* a_context,
                                          std::function<void(const TGridEditor_EliminaPrenotazioni_Esito&)> a_done);
};
