// The per-run contexts of the report fields: plain lists that keep the
// order of first appearance and search linearly from the head (a run holds
// one node per statement list and account, per employee or establishment,
// or per municipality: a few hundred at most).
//
// CReportSumList holds the pair nodes of the contribution statement or the
// large nodes of the payroll account; CReportRowList the municipality nodes
// of the municipal-tax declaration with its sheets' carry-over sums. Amounts
// are signed 64-bit cents. Each context is owned by the run's field request
// from CMainView::PrepareReportData until CMainView::ReleaseReportData.
#pragma once

#include "platform/base/WinTypes.h"
#include "values/Type.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// A singly linked list that appends at its tail and keeps a search cursor.
template <class Node>
class TReportNodeList {
public:
    TReportNodeList() = default;
    TReportNodeList(const TReportNodeList&) = delete;
    TReportNodeList& operator=(const TReportNodeList&) = delete;
    ~TReportNodeList() { Free(); }

    Node* Head() const { return m_pHead; }
    Node* Cursor() const { return m_pCursor; }
    // Appends a zero-filled node; the cursor stands on it.
    Node* Append()
    {
        Node* node = new Node();
        *m_ppTail = node;
        m_ppTail = &node->pNext;
        ++m_nCount;
        m_pCursor = node;
        return node;
    }
    // Leaves the cursor on the first node the predicate accepts, or null.
    template <class Pred>
    BOOL Find(Pred pred)
    {
        for (m_pCursor = m_pHead; m_pCursor && !pred(*m_pCursor); m_pCursor = m_pCursor->pNext) {
        }
        return m_pCursor != nullptr;
    }
    int GetCount() const { return m_nCount; }
    void Free()
    {
        while (m_pHead) {
            Node* next = m_pHead->pNext;
            delete m_pHead;
            m_pHead = next;
        }
        m_ppTail = &m_pHead;
        m_pCursor = nullptr;
        m_nCount = 0;
    }

private:
    Node* m_pHead = nullptr;
    Node** m_ppTail = &m_pHead;
    Node* m_pCursor = nullptr;
    int m_nCount = 0;
};

// The Malus and employee-provision sums of one statement list and health-
// insurer account: key 1 "TmpListeNr", key 2 "ListeNr".
struct CReportPairNode {
    LONG nKey1 = -1;
    LONG nKey2 = 0;
    LONG nCount1 = 0;  // workers with Malus
    LONG nCount2 = 0;  // salaried employees with Malus
    LONGLONG nSum1 = 0;
    LONGLONG nSum2 = 0;
    LONGLONG nTotal = 0;  // employee provision
    LONGLONG nSum4 = 0;   // employee provision of marginal employees who left
    CReportPairNode* pNext = nullptr;
};

// The payroll-account sums of one employee or establishment: entry 1 to 12
// the months, entry 0 the year's recomputed levies. Sums stored from the
// query are set per month, not added.
struct CLohnkontoSums {
    using Money = std::array<LONGLONG, 13>;
    using Long = std::array<LONG, 13>;
    using Text = std::array<std::string, 13>;

    LONG nKey = 0;
    Money SummeBrutto{}, SummeSVLfd{}, SummeSVSZ{};
    Money SummeSVDGA{};  // establishment
    Money SummeLStLfd{}, SummeLStSZ{}, SummeLStFest{};
    // SummeLStGesamt + SummeSVGesamt + SummeBrutto - SummeAufrAltersteilzeitDNA - SummeEinbehalteneSV
    Money Kombiniert{};
    Money SummeSonstAbzuege{}, SummeCentausgleich{}, SummeNetto{};
    Money MaxJ6{};  // employee
    Money SummeMV{}, SummeBMGLSVLfd{}, SummeBMGLSVSZ{}, SummeBMGLLStLfd{}, SummeBMGLLStSZ{}, SummeBMGLLStFest{},
        SummeBMGLDB{}, SummeBMGLDZ{}, SummeBMGLKommSt{}, SummeBMGLMV{}, SummeWF{};
    Money Pendlerpauschale{};                             // establishment: commuter allowance of the month
    Money DB{}, DZ{};                                     // establishment: recomputed with the allowance
    Money KommSt{};                                       // recomputed; entry 0 the year
    Money PendlerEuro{};                                  // employee
    std::array<short, 13> SummeSVTage{}, SummeLStTage{};  // employee
    Long SummeUeberstunden{};
    Long PendlerpauschaleStufe{}, PendlerpauschaleAnteil{}, PendlerEuroKm{};  // employee
    Long Bundesland{};
    Long MaxAnzDN{};                                               // establishment
    Long MonatMitDaten{};                                          // employee
    Long NutzungWerkverkehr{}, NutzungFirmenKFZ{}, TageLSt26_9{};  // employee
    Long SummeWochenUBahnSt{};                                     // establishment
    Text Betrieb, Gemeinde, GKK;                                   // employee
    CLohnkontoSums* pNext = nullptr;
};

class CReportSumList {
public:
    BOOL FindPair(LONG nKey1, LONG nKey2);
    // Appends a pair node with its keys; the cursor stands on it.
    CReportPairNode* AddPair(LONG nKey1, LONG nKey2);
    BOOL FindKeyLarge(LONG nKey);
    // Appends a zero-filled large node with its key; the cursor stands on it.
    CLohnkontoSums* AddLarge(LONG nKey);
    // The fields of the pair node at the cursor; 0 without one.
    LONGLONG GetSum1() const;
    LONGLONG GetSum2() const;
    LONGLONG GetTotal() const;
    LONGLONG GetSum4() const;
    CReportPairNode* GetPair() const { return m_pairs.Cursor(); }
    CLohnkontoSums* GetLarge() const { return m_large.Cursor(); }
    CReportPairNode* FirstPair() const { return m_pairs.Head(); }
    CLohnkontoSums* FirstLarge() const { return m_large.Head(); }
    void FreeLargeNodes() { m_large.Free(); }

private:
    TReportNodeList<CReportPairNode> m_pairs;
    TReportNodeList<CLohnkontoSums> m_large;
};

// One municipality of the municipal-tax declaration.
struct CKommStGemeinde {
    LONG nGemeindeNr = 0;
    std::string strKennziffer, strPLZ, strBezeichnung;
    LONGLONG nBasis = 0;   // the base after the small-employer allowance
    LONGLONG nSteuer = 0;  // the municipal tax
    LONG nSatz = 0;        // the municipality's rate, hundredths of a per cent
    LONG bStandardSatz = FALSE;
    CKommStGemeinde* pNext = nullptr;
};

class CReportRowList {
public:
    BOOL FindKey(LONG nGemeindeNr)
    {
        return m_nodes.Find([nGemeindeNr](const CKommStGemeinde& n) { return n.nGemeindeNr == nGemeindeNr; });
    }
    CKommStGemeinde* Append() { return m_nodes.Append(); }
    CKommStGemeinde* Cursor() const { return m_nodes.Cursor(); }
    CKommStGemeinde* First() const { return m_nodes.Head(); }
    int GetCount() const { return m_nodes.GetCount(); }

    // The continuation sheets after the first (8 municipalities on the first
    // sheet, 21 on each further one).
    LONG nFolgeblaetter = 0;
    // The running base and tax sums carried over to each sheet, and the
    // totals after the last municipality: one entry per sheet and one more.
    std::vector<LONGLONG> uebertragBasis;
    std::vector<LONGLONG> uebertragSteuer;
    LONG bAlleStandardSatz = TRUE;

private:
    TReportNodeList<CKommStGemeinde> m_nodes;
};
