#pragma once
// What the add-package wizard stores, without its widgets: the name step's checks (a beach, a
// name, unique among the packages of that beach without regard to case) and the new package
// built from the wizard's choices (new id, enabled, the name on one line, the beach, an empty
// price list, the picture's file, the resources in position order) and stored through the
// packages repository.

#include <QList>
#include <QString>
#include <QStringList>

class TPacchetto_Risorsa;

struct TWizardAggiungiPacchetto_Esito {
    bool Ok = false;
    QString PacchettoId;
    QString Messaggio;  // for the operator on a failure
};

struct TWizardAggiungiPacchetto_Salva {
    TWizardAggiungiPacchetto_Salva() = delete;
    // Every line feed (and carriage return) becomes a space.
    static QString NomeSuUnaRiga(const QString& a_nome);
    // The messages of the name step; empty when the package may be saved.
    static QStringList VerificaNome(const QString& a_spiaggiaId, const QString& a_nome);
    // Stores the package; "Errore: Non è possibile salvare." when the repository refuses. The
    // package takes a_pacchettoId (the id its picture was saved for), a new id when empty.
    static TWizardAggiungiPacchetto_Esito Salva(const QString& a_spiaggiaId, const QString& a_nome, const QString& a_imageName,
                                               const QList<const TPacchetto_Risorsa*>& a_risorseOrdinate,
                                               const QString& a_pacchettoId = QString());
};
