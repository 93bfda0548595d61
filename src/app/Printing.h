#pragma once

class Document;
class Prompts;

// File > Print: the document's text, followed by CR LF, goes to the
// default printer one line per printed line (see files/TextLines.h for
// where a line ends); when the pages have been sent, a message gives the
// length in bytes of what was printed. A printer that is missing or fails
// is reported instead, and the document is never changed.
void PrintDocument(Prompts &prompts, const Document &document);

// The messages of a print that did not happen.
inline const char *const kNoPrinterMessage = "The document was not printed: no printer is available.";
inline const char *const kPrintFailedMessage =
    "The document was not printed: the printer could not finish the job.";
