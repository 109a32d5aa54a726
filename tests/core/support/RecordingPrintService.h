#pragma once
// A print service for tests: every document a print run sends is kept, on the printable page of a
// Letter sheet. A test
// can take the printers away, cancel the PDF file's name, or make the printer fail.

#include "platform/files/AppError.h"
#include "platform/printing/PrintService.h"

#include <QList>
#include <functional>

namespace hk::test {

class RecordingPrintService : public PrintService {
public:
    bool printersInstalled = true;
    bool cancelFileName = false; // the user cancels naming the PDF file
    bool printerFails = false;   // every document sent fails with a printer error
    std::function<void()> whenSent; // runs as each document is sent, before it is kept or fails

    int runs = 0;
    int finishedRuns = 0;
    int setups = 0;
    QList<PrintDocument> documents;

    bool hasPrinters() const override { return printersInstalled; }
    QStringList titles; // of every run started

    std::unique_ptr<PrintTarget> startRun(const QString &title) override
    {
        titles << title;
        if (cancelFileName)
            return nullptr;
        ++runs;
        return std::make_unique<Target>(*this);
    }
    void setup() override { ++setups; }

    // The texts of the document's first page, in order.
    QStringList firstPageTexts(qsizetype document) const
    {
        QStringList texts;
        for (const PrintItem &item : documents.at(document).pages.at(0))
            if (item.kind == PrintItem::Kind::Text)
                texts << item.text;
        return texts;
    }

private:
    class Target : public PrintTarget {
    public:
        explicit Target(RecordingPrintService &service) : m_service(service) {}
        QSizeF pageSize() const override { return {11520, 15120}; }
        void send(const PrintDocument &document) override
        {
            if (m_service.whenSent)
                m_service.whenSent();
            if (m_service.printerFails)
                throw AppError(err::PrinterError, QStringLiteral("printer error"));
            m_service.documents.append(document);
        }
        void finish() override { ++m_service.finishedRuns; }

    private:
        RecordingPrintService &m_service;
    };
};

} // namespace hk::test
