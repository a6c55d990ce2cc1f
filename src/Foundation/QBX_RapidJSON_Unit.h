#pragma once
// RapidJSON as the JSON units use it: in a namespace of its own (calvexa_qbx_rapidjson, `rj` here),
// so that its assertion hook cannot clash with another library that includes it. RapidJSON reports
// misuse through RAPIDJSON_ASSERT: should crafted input ever reach one, it raises, and the parse
// that catches it answers that the text is not JSON instead of aborting the program. The 16-byte
// string scans serve in-place and string streams (the flat form's); a memory stream scans byte by
// byte either way. Include it only from .cpp files.

namespace QBX_RapidJSON_detail {
struct TRapidJsonAssertFailed {};
}  // namespace QBX_RapidJSON_detail

#define RAPIDJSON_NAMESPACE calvexa_qbx_rapidjson
#define RAPIDJSON_NAMESPACE_BEGIN namespace calvexa_qbx_rapidjson {
#define RAPIDJSON_NAMESPACE_END }
#define RAPIDJSON_ASSERT(x) ((x) ? static_cast<void>(0) : throw QBX_RapidJSON_detail::TRapidJsonAssertFailed())
#if defined(__SSE2__)
#define RAPIDJSON_SSE2
#endif
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace rj = calvexa_qbx_rapidjson;
