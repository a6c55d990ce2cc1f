#pragma once
// The two local users of an installation that has no users' file.

#include <memory>

class TUtente;
class TUtente_List;

struct TDatiDemo_UtentiLocali {
    TDatiDemo_UtentiLocali() = delete;

    // Enabled administrator "Admin" without password, description text 1599.
    static std::unique_ptr<TUtente> CreateAdminUser();
    // Enabled collaborator (ur_LimiteA) without name or password, description text 1600.
    static std::unique_ptr<TUtente> CreateNormalUser();
    // A new list with the administrator, then the collaborator.
    static std::unique_ptr<TUtente_List> CreateDefault();
};
