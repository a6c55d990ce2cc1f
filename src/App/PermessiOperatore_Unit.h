#pragma once
// Whether money amounts may be shown to the operator logged in on this device: the operator's
// right, and never on a device set up as a secondary device without amounts. A data-location
// file that exists but cannot be read hides the amounts (fail closed); a missing one leaves the
// operator's right alone.

class TPassword_Controller;

struct TPermessiOperatore {
    TPermessiOperatore() = delete;
    // The process-wide operator login.
    static bool PuoiMostrareImporti();
    static bool PuoiMostrareImporti(TPassword_Controller& a_login);
    // The device's side alone, for an operator who has the right.
    static bool PuoiMostrareImporti_SulDispositivo();
};
