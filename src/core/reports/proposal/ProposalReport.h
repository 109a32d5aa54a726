#pragma once
// The proposal: the bid the contractor hands the customer. Under the letterhead come the date, the
// title with the customer's name, address and phone, the introduction, the equipment offered, its
// prices and the total installed price, the special job notes, and the authorization with the
// customer's and the company's signature lines.
//
// Printed from the bid worksheet it takes the bid and the customer as they stand, saved or not;
// otherwise the job's saved record. The title always comes from the saved record ("Proposal for :"
// when it names none). The prices print as "$" and "##,###.00"; the total as held, never summed.
//
// Texts are wrapped in the font they print in. A long introduction or long notes carry the body
// onto further pages: a block that would pass the footer starts a new page under the letterhead,
// the page it leaves ending with its footer, so the signature block always prints whole.

#include "reports/ReportContext.h"

#include <QString>

namespace hk::reports {

// "$" and the price with "##,###.00": $1,234.50, $.00, $-5.00; a text that is not a number
// follows the "$" unchanged; an empty price prints nothing (its row is left out).
QString proposalPrice(const QString &price);

void PrintProposal(ReportContext &context);

} // namespace hk::reports
