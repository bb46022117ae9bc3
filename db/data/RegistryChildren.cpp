// Child tables per descriptor: the tables (or form records) that hold a foreign key to its key.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

const WORD g_Children150[] = {65534, 148, 337};  // Abrechnung
const WORD g_Children154[] = {406};  // Angehoeriger
const WORD g_Children170[] = {171, 175, 181, 172, 173, 174};  // Dienstnehmer
const WORD g_Children219[] = {179, 180, 298};  // Dienstnehmer
const WORD g_Children273[] = {274};  // Dienstnehmer
const WORD g_Children209[] = {255};  // Kassa
const WORD g_Children275[] = {278, 290};  // Pfaendung
