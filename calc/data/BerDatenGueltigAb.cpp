#include "calc/data/BerDatenTabellen.h"

// Valid-from months of the period records; each holds until the next begins, the
// last without an end. A new statutory year is added by appending a month here and
// the rows of its values in the sub-tables.
const TBerDatenMonat g_BerDatenGueltigAb[] = {
    {1997, 1}, {1997, 7}, {1998, 1}, {1998, 4}, {1998, 7}, {1999, 1}, {2000, 1}, {2000, 10},
    {2001, 1}, {2001, 4}, {2001, 7}, {2001, 10}, {2002, 1}, {2002, 4}, {2002, 7}, {2002, 10},
    {2003, 1}, {2003, 4}, {2003, 6}, {2004, 1}, {2005, 1}, {2006, 1}, {2007, 1}, {2007, 7},
    {2008, 1}, {2008, 7}, {2009, 1}, {2010, 1}, {2011, 1}, {2012, 1}, {2012, 6}, {2013, 1},
    {2014, 1}, {2014, 7}, {2015, 1}, {2016, 1}, {2017, 1}, {2017, 4}, {2018, 1}, {2018, 7},
    {2019, 1}, {2020, 1}, {2021, 1}, {2022, 1}, {2022, 5}, {2022, 7}, {2023, 1}, {2023, 7},
    {2024, 1}, {2025, 1}, {2026, 1},
};
const std::size_t g_BerDatenGueltigAbCount = std::size(g_BerDatenGueltigAb);
