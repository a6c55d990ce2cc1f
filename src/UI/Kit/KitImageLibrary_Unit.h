#pragma once
// The shared image library as the kit's controls reach it: pictures by numeric image id (0 means
// none) and by image-id name ("iid_Flag_OspiteCuore_SI"). The library installs its loaders at
// start; until then ids load nothing, and the guest-flag names are served from the icon store.

#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>

struct TKitImageLibrary {
    TKitImageLibrary() = delete;

    using TLoader = std::function<bool(int32_t a_iid, QImage& a_bitmap)>;
    using TLoaderByName = std::function<bool(const QString& a_iidName, QImage& a_bitmap)>;
    static void SetLoader(TLoader a_loader);
    static void SetLoaderByName(TLoaderByName a_loader);

    // False (the bitmap emptied) for 0, without a loader or when the library has no such image.
    [[nodiscard]] static bool LoadImage(int32_t a_iid, QImage& a_bitmap);
    [[nodiscard]] static bool LoadImage(const QString& a_iidName, QImage& a_bitmap);
};
