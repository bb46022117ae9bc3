// Fields of the in-memory and registry-backed records (form records of the dialogs).
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// 167
const CDBFieldDesc g_Fields167[] = {
    {nullptr, 7, 1, 1696, 65535, 0, 0, nullptr},
};

// 156
const CDBFieldDesc g_Fields156[] = {
    {"Monat", 2, 1, 65535, 65535, 0, 0, nullptr},
};

// 196
const CDBFieldDesc g_Fields196[] = {
    {nullptr, 7, 1, 1040,  65236, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 197,   0, 0, nullptr},
};

// 201
const CDBFieldDesc g_Fields201[] = {
    {nullptr, 7, 1, 1040,  65234, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 202,   0, 0, nullptr},
};

// 190
const CDBFieldDesc g_Fields190[] = {
    {nullptr, 7, 1, 1040, 191, 0, 0, nullptr},
};

// 216
const CDBFieldDesc g_Fields216[] = {
    {nullptr, 7, 1, 1040,  65238, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 217,   0, 0, nullptr},
};

// 160
const CDBFieldDesc g_Fields160[] = {
    {nullptr, 7, 1, 1040,  65232, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 161,   0, 0, nullptr},
};

// 208
const CDBFieldDesc g_Fields208[] = {
    {nullptr, 7, 1, 1040,  65235, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 209,   0, 0, nullptr},
};

// 162
const CDBFieldDesc g_Fields162[] = {
    {nullptr, 7, 1, 1040,  65237, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 163,   0, 0, nullptr},
};

// 228
const CDBFieldDesc g_Fields228[] = {
    {nullptr, 7, 1, 1040,  65448, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 229,   0, 0, nullptr},
};

// 169
const CDBFieldDesc g_Fields169[] = {
    {nullptr, 7, 1, 1040,  65451, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 170,   0, 0, nullptr},
};

// 171
const CDBFieldDesc g_Fields171[] = {
    {nullptr, 7, 1, 1040, 184, 0, 0, nullptr},
};

// 175
const CDBFieldDesc g_Fields175[] = {
    {nullptr, 7, 1, 1040, 159, 0, 0, nullptr},
};

// 179
const CDBFieldDesc g_Fields179[] = {
    {nullptr, 7, 1, 1040, 248, 0, 0, nullptr},
};

// 180
const CDBFieldDesc g_Fields180[] = {
    {nullptr, 7, 1, 1040, 223, 0, 0, nullptr},
};

// 181
const CDBFieldDesc g_Fields181[] = {
    {nullptr, 7, 1, 1040, 243, 0, 0, nullptr},
};

// 172
const CDBFieldDesc g_Fields172[] = {
    {nullptr, 7, 1, 1040, 237, 0, 0, nullptr},
};

// 173
const CDBFieldDesc g_Fields173[] = {
    {nullptr, 7, 1, 1040, 154, 0, 0, nullptr},
};

// 174
const CDBFieldDesc g_Fields174[] = {
    {nullptr, 7, 1, 1040, 215, 0, 0, nullptr},
};

// 65534
const CDBFieldDesc g_Fields65534[] = {
    {nullptr, 7, 1, 1040, 152, 0, 0, nullptr},
};

// 148
const CDBFieldDesc g_Fields148[] = {
    {nullptr, 7, 1, 1040, 151, 0, 0, nullptr},
};

// 155
const CDBFieldDesc g_Fields155[] = {
    {nullptr, 7, 1, 1040, 65521, 0, 0, nullptr},
};

// 140
const CDBFieldDesc g_Fields140[] = {
    {nullptr, 7, 1, 1040,  65527, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 150,   0, 0, nullptr},
    {nullptr, 7, 1, 65535, 155,   0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65528, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 158,   0, 0, nullptr},
};

// 218
const CDBFieldDesc g_Fields218[] = {
    {nullptr, 7, 1, 1040,  65457, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 219,   0, 0, nullptr},
};

// 220
const CDBFieldDesc g_Fields220[] = {
    {nullptr, 7, 1, 1040, 225, 0, 0, nullptr},
};

// 221
const CDBFieldDesc g_Fields221[] = {
    {nullptr, 7, 1, 1040, 227, 0, 0, nullptr},
};

// 222
const CDBFieldDesc g_Fields222[] = {
    {nullptr, 7, 1, 1040, 224, 0, 0, nullptr},
};

// 206
const CDBFieldDesc g_Fields206[] = {
    {"Version",  14, 1, 1011,  65535, 0, 0, nullptr},
    {"Benutzer", 14, 1, 65535, 65535, 0, 0, nullptr},
    {"Firma",    14, 1, 65535, 65535, 0, 0, nullptr},
};

// 236
const CDBFieldDesc g_Fields236[] = {
    {nullptr, 7, 1, 1040, 65471, 0, 0, nullptr},
};

// 158
const CDBFieldDesc g_Fields158[] = {
    {nullptr, 7, 1, 1040, 65471, 0, 0, nullptr},
};

// 153
const CDBFieldDesc g_Fields153[] = {
    {nullptr, 7, 1, 1040, 65526, 0, 0, nullptr},
};

// 183
const CDBFieldDesc g_Fields183[] = {
    {nullptr, 7, 1, 1040, 65535, 0, 0, nullptr},
};

// 189
const CDBFieldDesc g_Fields189[] = {
    {nullptr, 7, 1, 1040, 65535, 0, 0, nullptr},
};

// 250
const CDBFieldDesc g_Fields250[] = {
    {nullptr, 7, 1, 1040, 249, 0, 0, nullptr},
};

// 251
const CDBFieldDesc g_Fields251[] = {
    {"BenutzerNr", 7,  1, 1703,  249,   0, 0, nullptr},
    {"Kennwort",   13, 1, 1704,  65535, 0, 0, nullptr},
};

// 253
const CDBFieldDesc g_Fields253[] = {
    {nullptr, 7, 1, 1040, 65535, 0, 0, nullptr},
};

// 254
const CDBFieldDesc g_Fields254[] = {
    {nullptr, 7, 1, 1040, 65535, 0, 0, nullptr},
};

// 255
const CDBFieldDesc g_Fields255[] = {
    {nullptr, 7, 1, 1040, 256, 0, 0, nullptr},
};

// 264
const CDBFieldDesc g_Fields264[] = {
    {"Jahr", 7, 0, 2270, 65535, 0, 0, nullptr},
};

// 266
const CDBFieldDesc g_Fields266[] = {
    {nullptr, 7, 1, 1040, 65535, 0, 0, nullptr},
};

// 272
const CDBFieldDesc g_Fields272[] = {
    {nullptr, 7, 1, 1040,  65378, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 273,   0, 0, nullptr},
};

// 274
const CDBFieldDesc g_Fields274[] = {
    {nullptr, 7, 1, 1040, 275, 0, 0, nullptr},
};

// 278
const CDBFieldDesc g_Fields278[] = {
    {nullptr, 7, 1, 1040, 276, 0, 0, nullptr},
};

// 290
const CDBFieldDesc g_Fields290[] = {
    {nullptr, 7, 1, 1040, 289, 0, 0, nullptr},
};

// 296
const CDBFieldDesc g_Fields296[] = {
    {nullptr, 7, 1, 1040, 65535, 0, 0, nullptr},
};

// 298
const CDBFieldDesc g_Fields298[] = {
    {nullptr, 7, 1, 1040, 297, 0, 0, nullptr},
};

// 301
const CDBFieldDesc g_Fields301[] = {
    {nullptr, 7, 1, 1040, 302, 0, 0, nullptr},
};

// 314
const CDBFieldDesc g_Fields314[] = {
    {nullptr, 7, 1, 1040, 65535, 0, 0, nullptr},
};

// 315
const CDBFieldDesc g_Fields315[] = {
    {nullptr, 7, 1, 1040, 65535, 0, 0, nullptr},
};

// 323
const CDBFieldDesc g_Fields323[] = {
    {nullptr, 7, 1, 1040, 65283, 0, 0, nullptr},
};

// 325
const CDBFieldDesc g_Fields325[] = {
    {nullptr, 7, 1, 1040,  65242, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 219,   0, 0, nullptr},
};

// 400
const CDBFieldDesc g_Fields400[] = {
    {nullptr, 7, 1, 4156, 65535, 0, 0, nullptr},
};

// 330
const CDBFieldDesc g_Fields330[] = {
    {nullptr, 7, 1, 1040, 65211, 0, 0, nullptr},
};

// 332
const CDBFieldDesc g_Fields332[] = {
    {nullptr, 7, 1, 1040,  65197, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 170,   0, 0, nullptr},
};

// 401
const CDBFieldDesc g_Fields401[] = {
    {nullptr, 7, 1, 1040, 334, 0, 0, nullptr},
};

// 403
const CDBFieldDesc g_Fields403[] = {
    {nullptr, 7, 1, 1040, 65535, 0, 0, nullptr},
};

// 404
const CDBFieldDesc g_Fields404[] = {
    {nullptr, 7, 1, 1040, 65535, 0, 0, nullptr},
};

// 406
const CDBFieldDesc g_Fields406[] = {
    {nullptr, 7, 1, 1040, 405, 0, 0, nullptr},
};

// 408
const CDBFieldDesc g_Fields408[] = {
    {nullptr, 7, 1, 1040, 65159, 0, 0, nullptr},
};

// 411
const CDBFieldDesc g_Fields411[] = {
    {nullptr,     7,  1, 65535, 65535, 0, 0, nullptr},
    {"DBAbfrage", 45, 1, 4266,  65535, 0, 0, nullptr},
    {"Kennwort",  45, 1, 1327,  65535, 0, 0, nullptr},
};

// 409 COV19Kurzarbeit
const CDBFieldDesc g_Fields409[] = {
    {"Monat",                         14, 1, 4251,  65535, 0, 0, nullptr},
    {"COV19BeginnKurzarbeit",         4,  1, 4236,  65535, 0, 0, nullptr},
    {"COV19BMGLSVVorKurzarbeit",      10, 1, 4237,  65535, 0, 0, nullptr},
    {"COV19BMGLBVVorKurzarbeit",      10, 1, 4238,  65535, 0, 0, nullptr},
    {"COV19BruttoBasisVorKurzarbeit", 10, 1, 4239,  65535, 0, 0, nullptr},
    {"COV19SVTage",                   35, 1, 4242,  65535, 0, 0, nullptr},
    {"SVTage",                        35, 1, 1574,  65535, 0, 0, nullptr},
    {"Monatsteiler",                  28, 1, 1136,  65535, 0, 0, nullptr},
    {"StundenUrlaub",                 28, 1, 4250,  65535, 0, 0, nullptr},
    {"BruttoGarantieMonat",           10, 1, 4243,  65535, 0, 0, nullptr},
    {"BruttoErsatzRate",              54, 1, 4244,  65535, 0, 0, nullptr},
    {"BruttoGarantieAliquot",         10, 1, 4245,  65535, 0, 0, nullptr},
    {"COV19BruttoInGarantie",         10, 1, 4249,  65535, 0, 0, nullptr},
    {"COV19BruttoGesamt",             10, 1, 4252,  65535, 0, 0, nullptr},
    {"Unterstuetzung",                10, 1, 4246,  65535, 0, 0, nullptr},
    {"ErhoehungSV",                   10, 1, 4247,  65535, 0, 0, nullptr},
    {"ErhoehungBV",                   10, 1, 4248,  65535, 0, 0, nullptr},
};

// 293 PfaendungUebersicht
const CDBFieldDesc g_Fields293[] = {
    {nullptr, 7, 1, 1040, 65535, 0, 0, nullptr},
};

// 244 PrinterSettings
const CDBFieldDesc g_Fields244[] = {
    {"PortraitHorz",    48, 0, 1505, 65535, 0, 0, nullptr},
    {"PortraitVert",    48, 0, 1506, 65535, 0, 0, nullptr},
    {"LandscapeHorz",   48, 0, 1507, 65535, 0, 0, nullptr},
    {"LandscapeVert",   48, 0, 1508, 65535, 0, 0, nullptr},
    {"PortraitLeft",    46, 0, 1381, 65535, 0, 0, nullptr},
    {"PortraitTop",     46, 0, 1382, 65535, 0, 0, nullptr},
    {"PortraitRight",   46, 0, 1383, 65535, 0, 0, nullptr},
    {"PortraitBottom",  46, 0, 1386, 65535, 0, 0, nullptr},
    {"LandscapeLeft",   46, 0, 1384, 65535, 0, 0, nullptr},
    {"LandscapeTop",    46, 0, 1387, 65535, 0, 0, nullptr},
    {"LandscapeRight",  46, 0, 1385, 65535, 0, 0, nullptr},
    {"LandscapeBottom", 46, 0, 1388, 65535, 0, 0, nullptr},
};

// 239 Settings
const CDBFieldDesc g_Fields239[] = {
    {"Return",                          0,  0, 1509,  65535, 0, 0, nullptr},
    {"SelListCheckboxModeEnabled",      0,  0, 1535,  65535, 0, 0, nullptr},
    {"UseConfiguredBackupFile",         0,  0, 1511,  65535, 0, 0, nullptr},
    {"ConfiguredBackupFile",            45, 1, 1512,  65535, 0, 0, nullptr},
    {"AutomaticOnlineServicesDisabled", 0,  0, 2230,  65535, 0, 0, nullptr},
    {"OnlineServicesUseHTTP",           0,  0, 2231,  65535, 0, 0, nullptr},
    {"OnlineServicesLastChecked",       45, 1, 65535, 65535, 0, 0, nullptr},
    {"ExportDir",                       45, 1, 2239,  65535, 0, 0, nullptr},
};
