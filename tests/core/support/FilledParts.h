#pragma once
// A test's setup of a job document's parts: the part changed in place as the program fills it,
// leaving what is unsaved as it was.

#include "model/JobDocument.h"

namespace hk::test {

template <class Part, class Edit>
void fillPart(model::JobDocument &document, Part model::Job::*member,
              void (model::JobDocument::*set)(const Part &, model::Change), Edit edit)
{
    Part part = document.job().*member;
    edit(part);
    (document.*set)(part, model::Change::Fill);
}

template <class Edit>
void fillHeader(model::JobDocument &document, Edit edit)
{
    fillPart(document, &model::Job::header, &model::JobDocument::setHeader, edit);
}
template <class Edit>
void fillConditions(model::JobDocument &document, Edit edit)
{
    fillPart(document, &model::Job::conditions, &model::JobDocument::setConditions, edit);
}
template <class Edit>
void fillBid(model::JobDocument &document, Edit edit)
{
    fillPart(document, &model::Job::bid, &model::JobDocument::setBid, edit);
}
template <class Edit>
void fillPayback(model::JobDocument &document, Edit edit)
{
    fillPart(document, &model::Job::payback, &model::JobDocument::setPayback, edit);
}

} // namespace hk::test
