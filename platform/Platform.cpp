// The platform shared library: the layers' archives are linked in whole; this unit names the build.
namespace platform {
extern const char* const kName;
const char* const kName = "orvalis-platform";
} // namespace platform
