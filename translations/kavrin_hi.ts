<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>AppFormHelpers</name>
    <message>
        <source>Please enter full name</source>
        <translation>कृपया पूरा नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Name must be at least 2 characters</source>
        <translation>नाम में कम से कम 2 अक्षर होने चाहिए</translation>
    </message>
    <message>
        <source>Please enter email address</source>
        <translation>कृपया ईमेल पता दर्ज करें</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>कृपया मान्य ईमेल पता दर्ज करें</translation>
    </message>
    <message>
        <source>Please enter mobile number</source>
        <translation>कृपया मोबाइल नंबर दर्ज करें</translation>
    </message>
    <message>
        <source>Mobile number must be at least 8 digits</source>
        <translation>मोबाइल नंबर में कम से कम 8 अंक होने चाहिए</translation>
    </message>
</context>
<context>
    <name>AppUtils</name>
    <message>
        <source>dd MMM yyyy</source>
        <comment>date format: 05 Mar 2025</comment>
        <translation>dd MMM yyyy</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV फ़ाइलें (*.csv)</translation>
    </message>
</context>
<context>
    <name>BadgeLayout</name>
    <message>
        <source>3 x 1.5 inches</source>
        <translation>3 × 1.5 इंच</translation>
    </message>
    <message>
        <source>2 x 1 inches</source>
        <translation>2 × 1 इंच</translation>
    </message>
    <message>
        <source>9 x 4 inches</source>
        <translation>9 × 4 इंच</translation>
    </message>
    <message>
        <source>%1 · prints %2 x %3 inches</source>
        <translation>%1 · %2 × %3 इंच छपता है</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>Bad request</source>
        <translation>अमान्य अनुरोध</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>अनधिकृत</translation>
    </message>
    <message>
        <source>Forbidden</source>
        <translation>अनुमति नहीं है</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>नहीं मिला</translation>
    </message>
    <message>
        <source>Internal server error</source>
        <translation>सर्वर में आंतरिक त्रुटि</translation>
    </message>
    <message>
        <source>An error occurred</source>
        <translation>एक त्रुटि हुई</translation>
    </message>
    <message>
        <source>Request cancelled</source>
        <translation>अनुरोध रद्द किया गया</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>इंटरनेट कनेक्शन नहीं है</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>कनेक्शन का समय समाप्त हो गया</translation>
    </message>
    <message>
        <source>An unexpected error occurred</source>
        <translation>एक अनपेक्षित त्रुटि हुई</translation>
    </message>
    <message>
        <source>The backend address must use https://</source>
        <translation>सर्वर का पता https:// से शुरू होना चाहिए</translation>
    </message>
    <message>
        <source>Cannot reach server: %1</source>
        <translation>सर्वर तक नहीं पहुँच सके: %1</translation>
    </message>
    <message>
        <source>The backend sent an answer too large to read</source>
        <translation>सर्वर का जवाब पढ़ने के लिए बहुत बड़ा है</translation>
    </message>
    <message>
        <source>%1 - Login Failed</source>
        <translation>%1 – लॉगिन विफल</translation>
    </message>
    <message>
        <source>status code: %1, - Bad Gateway</source>
        <translation>स्टेटस कोड: %1 – Bad Gateway</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>कुछ गलत हो गया।</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>विफल</translation>
    </message>
    <message>
        <source>statusCode: %1</source>
        <translation>स्टेटस कोड: %1</translation>
    </message>
    <message>
        <source>The backend redirected to another address</source>
        <translation>सर्वर ने किसी दूसरे पते पर भेज दिया</translation>
    </message>
</context>
<context>
    <name>KavrinService</name>
    <message>
        <source>Badge printed successfully!</source>
        <translation>बैज प्रिंट हो गया!</translation>
    </message>
    <message>
        <source>No printer setup. Please setup a default printer first.</source>
        <translation>कोई प्रिंटर सेट नहीं है। कृपया पहले डिफ़ॉल्ट प्रिंटर सेट करें।</translation>
    </message>
    <message>
        <source>Failed to print badge</source>
        <translation>बैज प्रिंट नहीं हो सका</translation>
    </message>
    <message>
        <source>Event Ticket</source>
        <comment>printed on a badge whose ticket has no title</comment>
        <translation>इवेंट टिकट</translation>
    </message>
</context>
<context>
    <name>PrinterAdvice</name>
    <message>
        <source>Ensure your printer is added in System Settings &gt; Printers &amp; Scanners.</source>
        <translation>सुनिश्चित करें कि आपका प्रिंटर सिस्टम सेटिंग्स &gt; प्रिंटर और स्कैनर में जोड़ा गया है।</translation>
    </message>
    <message>
        <source>Ensure your printer is added as a CUPS queue: on its web page (http://localhost:631) or with lpadmin.</source>
        <translation>सुनिश्चित करें कि आपका प्रिंटर CUPS कतार के रूप में जोड़ा गया है: उसके वेब पेज (http://localhost:631) पर या lpadmin से।</translation>
    </message>
</context>
<context>
    <name>TimeText</name>
    <message>
        <source>%1 on %2</source>
        <extracomment>a print&apos;s time on another day: &quot;14:05 on 5 Mar&quot;</extracomment>
        <translation>%2 को %1</translation>
    </message>
    <message>
        <source>d MMM</source>
        <comment>day and month</comment>
        <translation>d MMM</translation>
    </message>
</context>
<context>
    <name>kavrin::app::ActivitySpinner</name>
    <message>
        <source>Loading</source>
        <translation>लोड हो रहा है</translation>
    </message>
</context>
<context>
    <name>kavrin::app::AddMemberDialog</name>
    <message>
        <source>Add New Member</source>
        <translation>नया सदस्य जोड़ें</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>पूरा नाम</translation>
    </message>
    <message>
        <source>Enter full name</source>
        <translation>पूरा नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>ईमेल पता</translation>
    </message>
    <message>
        <source>Enter email address</source>
        <translation>ईमेल पता दर्ज करें</translation>
    </message>
</context>
<context>
    <name>kavrin::app::AddTicketRegistrationProvider</name>
    <message>
        <source>%1 was added</source>
        <translation>%1 जोड़ा गया</translation>
    </message>
</context>
<context>
    <name>kavrin::app::ArrivalsScreen</name>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Ticket type</source>
        <translation>टिकट प्रकार</translation>
    </message>
    <message>
        <source>Ticket number</source>
        <translation>टिकट नंबर</translation>
    </message>
    <message>
        <source>No ticket type</source>
        <translation>कोई टिकट प्रकार नहीं</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV निर्यात करें</translation>
    </message>
    <message>
        <source>Arrivals</source>
        <translation>आगमन</translation>
    </message>
    <message>
        <source>Arrivals per quarter hour, stacked by desk</source>
        <translation>हर पंद्रह मिनट में आगमन, डेस्क के अनुसार</translation>
    </message>
    <message>
        <source>Arrivals per quarter hour</source>
        <translation>हर पंद्रह मिनट में आगमन</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>चार्ट</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>तालिका</translation>
    </message>
    <message>
        <source>Arrived by ticket type</source>
        <translation>टिकट प्रकार के अनुसार आगमन</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>आए</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>पंजीकृत</translation>
    </message>
    <message>
        <source>Not yet arrived</source>
        <translation>अभी नहीं आए</translation>
    </message>
    <message>
        <source>Export the list of those not yet arrived as CSV</source>
        <translation>जो अभी नहीं आए उनकी सूची CSV में निर्यात करें</translation>
    </message>
    <message>
        <source>Pace in the last quarter hour</source>
        <translation>पिछले पंद्रह मिनट की गति</translation>
    </message>
    <message>
        <source>All ticket types</source>
        <translation>सभी टिकट प्रकार</translation>
    </message>
    <message>
        <source>%1 of %2 registrations arrived (%3%)</source>
        <translation>%2 में से %1 पंजीकृत आ चुके हैं (%3%)</translation>
    </message>
    <message>
        <source>No registrations yet</source>
        <translation>अभी कोई पंजीकरण नहीं</translation>
    </message>
    <message>
        <source>Share arrived</source>
        <translation>आए हुए का हिस्सा</translation>
    </message>
    <message>
        <source>Quarter hour</source>
        <translation>पंद्रह मिनट</translation>
    </message>
    <message>
        <source>All desks</source>
        <translation>सभी डेस्क</translation>
    </message>
    <message>
        <source>%1: %2 an hour</source>
        <translation>%1: %2 प्रति घंटा</translation>
    </message>
    <message>
        <source>No arrivals in the last quarter hour</source>
        <translation>पिछले पंद्रह मिनट में कोई आगमन नहीं</translation>
    </message>
    <message>
        <source>Not yet arrived: %1</source>
        <translation>अभी नहीं आए: %1</translation>
    </message>
    <message>
        <source>Could not export the list to %1: %2</source>
        <translation>सूची %1 में निर्यात नहीं हो सकी: %2</translation>
    </message>
    <message>
        <source>Exported %1 not yet arrived to %2</source>
        <translation>अभी न आए %1 लोग %2 में निर्यात किए गए</translation>
    </message>
</context>
<context>
    <name>kavrin::app::AuthProvider</name>
    <message>
        <source>Access code is required</source>
        <translation>एक्सेस कोड आवश्यक है</translation>
    </message>
    <message>
        <source>Access code must be at least 4 characters</source>
        <translation>एक्सेस कोड में कम से कम 4 अक्षर होने चाहिए</translation>
    </message>
    <message>
        <source>Login failed: invalid access code</source>
        <translation>लॉगिन विफल: अमान्य एक्सेस कोड</translation>
    </message>
</context>
<context>
    <name>kavrin::app::BadgeAppBar</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Kavrin</source>
        <translation>Kavrin</translation>
    </message>
    <message>
        <source>Setup Printer</source>
        <translation>प्रिंटर सेट करें</translation>
    </message>
</context>
<context>
    <name>kavrin::app::BadgeCard</name>
    <message>
        <source>Email Address</source>
        <translation>ईमेल पता</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>फ़ोन नंबर</translation>
    </message>
    <message>
        <source>Registration Date</source>
        <translation>पंजीकरण तिथि</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>संगठन</translation>
    </message>
    <message>
        <source>Ticket Number</source>
        <translation>टिकट नंबर</translation>
    </message>
    <message>
        <source>Event Ticket</source>
        <translation>इवेंट टिकट</translation>
    </message>
    <message>
        <source>QR code of registration %1</source>
        <translation>पंजीकरण %1 का QR कोड</translation>
    </message>
    <message>
        <source>Scan QR Code for Verification</source>
        <translation>सत्यापन के लिए QR कोड स्कैन करें</translation>
    </message>
</context>
<context>
    <name>kavrin::app::BadgeDesignModel</name>
    <message>
        <source>Alexandra Example-Attendee</source>
        <comment>a name on a badge preview</comment>
        <translation>अलेक्ज़ेंड्रा उदाहरण-प्रतिभागी</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>मिमी</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>इंच</translation>
    </message>
    <message>
        <source>%1 x %2 %3 · %4 dpi</source>
        <translation>%1 x %2 %3 · %4 dpi</translation>
    </message>
    <message>
        <source>Saved. The next badge prints in this design.</source>
        <translation>सहेजा गया। अगला बैज इसी डिज़ाइन में छपेगा।</translation>
    </message>
    <message>
        <source>The design could not be saved</source>
        <translation>डिज़ाइन सहेजा नहीं जा सका</translation>
    </message>
    <message>
        <source>Test badge sent to the printer</source>
        <translation>टेस्ट बैज प्रिंटर को भेजा गया</translation>
    </message>
    <message>
        <source>The test badge could not be printed</source>
        <translation>टेस्ट बैज छप नहीं सका</translation>
    </message>
    <message>
        <source>Set up a printer first</source>
        <translation>पहले प्रिंटर सेट करें</translation>
    </message>
    <message>
        <source>This file is not a PNG, JPEG or SVG image</source>
        <translation>यह फ़ाइल PNG, JPEG या SVG छवि नहीं है</translation>
    </message>
    <message>
        <source>This image is too large for a logo (at most 20 MB)</source>
        <translation>यह छवि लोगो के लिए बहुत बड़ी है (अधिकतम 20 MB)</translation>
    </message>
    <message>
        <source>This image has too many pixels for a logo</source>
        <translation>इस छवि में लोगो के लिए बहुत अधिक पिक्सेल हैं</translation>
    </message>
    <message>
        <source>This file is not a badge design</source>
        <translation>यह फ़ाइल बैज डिज़ाइन नहीं है</translation>
    </message>
    <message>
        <source>This badge design is from a newer Kavrin</source>
        <translation>यह बैज डिज़ाइन Kavrin के नए संस्करण का है</translation>
    </message>
    <message>
        <source>The logo in this badge design cannot be read</source>
        <translation>इस बैज डिज़ाइन का लोगो पढ़ा नहीं जा सकता</translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation>फ़ाइल पढ़ी नहीं जा सकी</translation>
    </message>
    <message>
        <source>Badge design exported</source>
        <translation>बैज डिज़ाइन निर्यात किया गया</translation>
    </message>
    <message>
        <source>The badge design could not be exported</source>
        <translation>बैज डिज़ाइन निर्यात नहीं हो सका</translation>
    </message>
    <message>
        <source>Badge design imported. Save to use it.</source>
        <translation>बैज डिज़ाइन आयात किया गया। उपयोग के लिए सहेजें।</translation>
    </message>
</context>
<context>
    <name>kavrin::app::BadgeDesignScreen</name>
    <message>
        <source>First name</source>
        <translation>पहला नाम</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>पूरा नाम</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>पद</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>कंपनी</translation>
    </message>
    <message>
        <source>Ticket type</source>
        <translation>टिकट प्रकार</translation>
    </message>
    <message>
        <source>Ticket number</source>
        <translation>टिकट संख्या</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR कोड</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>नीला</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>लाल</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>हरा</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>नारंगी</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>बैंगनी</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>हरा-नीला</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>पीला</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>भूरा</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>गुलाबी</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>स्लेटी</translation>
    </message>
    <message>
        <source>Choose Logo…</source>
        <translation>लोगो चुनें…</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>लोगो हटाएँ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Print Test Badge</source>
        <translation>टेस्ट बैज छापें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Badge Design</source>
        <translation>बैज डिज़ाइन</translation>
    </message>
    <message>
        <source>How this event&apos;s badges look at every desk: on labels, on sheets and at the kiosk.</source>
        <translation>हर डेस्क पर इस कार्यक्रम के बैज कैसे दिखते हैं: लेबल पर, शीट पर और कियोस्क पर।</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>डिज़ाइन</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>मानक</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>अपना</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>लेबल आकार</translation>
    </message>
    <message>
        <source>4 x 3 inches</source>
        <translation>4 x 3 इंच</translation>
    </message>
    <message>
        <source>2 x 1 inches</source>
        <translation>2 x 1 इंच</translation>
    </message>
    <message>
        <source>9 x 4 inches</source>
        <translation>9 x 4 इंच</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>अपना आकार</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>चौड़ाई</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>लंबाई</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>इकाई</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>इंच</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>मिमी</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>रिज़ॉल्यूशन</translation>
    </message>
    <message>
        <source>203 dpi</source>
        <translation>203 dpi</translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation>300 dpi</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>संरेखण</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>बाएँ</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>बीच में</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>दाएँ</translation>
    </message>
    <message>
        <source>The standard badge: the QR code beside the name, the ticket number and the ticket type, in the size of the printer setup. Choose Custom to design the event&apos;s own.</source>
        <translation>मानक बैज: नाम, टिकट संख्या और टिकट प्रकार के बगल में QR कोड, प्रिंटर सेटअप के आकार में। कार्यक्रम का अपना डिज़ाइन बनाने के लिए ‘अपना’ चुनें।</translation>
    </message>
    <message>
        <source>Width x length</source>
        <translation>चौड़ाई x लंबाई</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>लोगो</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>फ़ील्ड</translation>
    </message>
    <message>
        <source>Bands by ticket type</source>
        <translation>टिकट प्रकार के अनुसार पट्टियाँ</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>निर्यात करें…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>आयात करें…</translation>
    </message>
    <message>
        <source>Longest name</source>
        <translation>सबसे लंबा नाम</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> मिमी</translation>
    </message>
    <message>
        <source> in</source>
        <translation> इंच</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>छोटा</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>मध्यम</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>बड़ा</translation>
    </message>
    <message>
        <source>Size of %1</source>
        <translation>%1 का आकार</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <translation>%1 ऊपर ले जाएँ</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <translation>%1 नीचे ले जाएँ</translation>
    </message>
    <message>
        <source>Words on the %1 band</source>
        <translation>%1 पट्टी पर शब्द</translation>
    </message>
    <message>
        <source>Colour of the %1 band</source>
        <translation>%1 पट्टी का रंग</translation>
    </message>
    <message>
        <source>Choose Logo</source>
        <translation>लोगो चुनें</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.svg)</source>
        <translation>छवियाँ (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>Export Badge Design</source>
        <translation>बैज डिज़ाइन निर्यात करें</translation>
    </message>
    <message>
        <source>Badge designs (*.kavrinbadge)</source>
        <translation>बैज डिज़ाइन (*.kavrinbadge)</translation>
    </message>
    <message>
        <source>Import Badge Design</source>
        <translation>बैज डिज़ाइन आयात करें</translation>
    </message>
    <message>
        <source>A design for another event</source>
        <translation>किसी दूसरे कार्यक्रम का डिज़ाइन</translation>
    </message>
    <message>
        <source>This badge design was made for another event. Use its look for this event&apos;s badges?</source>
        <translation>यह बैज डिज़ाइन किसी दूसरे कार्यक्रम के लिए बना था। क्या इस कार्यक्रम के बैज के लिए इसका रूप उपयोग करें?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Use This Design</source>
        <translation>यह डिज़ाइन उपयोग करें</translation>
    </message>
</context>
<context>
    <name>kavrin::app::BadgeDisplayScreen</name>
    <message>
        <source>Badge of %1</source>
        <translation>%1 का बैज</translation>
    </message>
</context>
<context>
    <name>kavrin::app::BadgeSizeSection</name>
    <message>
        <source>Select Badge Size</source>
        <translation>बैज का आकार चुनें</translation>
    </message>
    <message>
        <source>Choose the size of badges to be printed</source>
        <translation>प्रिंट होने वाले बैज का आकार चुनें</translation>
    </message>
</context>
<context>
    <name>kavrin::app::CameraSource</name>
    <message>
        <source>No camera was found on this computer.</source>
        <translation>इस कंप्यूटर पर कोई कैमरा नहीं मिला।</translation>
    </message>
    <message>
        <source>The camera was replaced while it started.</source>
        <translation>कैमरा शुरू होते समय बदल दिया गया।</translation>
    </message>
    <message>
        <source>The camera did not start.</source>
        <translation>कैमरा शुरू नहीं हुआ।</translation>
    </message>
</context>
<context>
    <name>kavrin::app::CountryPickerSheet</name>
    <message>
        <source>Choose a country</source>
        <translation>देश चुनें</translation>
    </message>
    <message>
        <source>Search country, code or letters</source>
        <translation>देश, कोड या अक्षर खोजें</translation>
    </message>
    <message>
        <source>Search country</source>
        <translation>देश खोजें</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>देश</translation>
    </message>
</context>
<context>
    <name>kavrin::app::CustomTextField</name>
    <message>
        <source>Show access code</source>
        <translation>एक्सेस कोड दिखाएँ</translation>
    </message>
    <message>
        <source>Hide access code</source>
        <translation>एक्सेस कोड छिपाएँ</translation>
    </message>
</context>
<context>
    <name>kavrin::app::DataStatus</name>
    <message>
        <source>Loading registration data...</source>
        <translation>पंजीकरण डेटा लोड हो रहा है…</translation>
    </message>
    <message>
        <source>No registration data available</source>
        <translation>कोई पंजीकरण डेटा उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>1 registration loaded</source>
        <translation>1 पंजीकरण लोड हुआ</translation>
    </message>
    <message numerus="yes">
        <source>%n registrations loaded</source>
        <translation>
            <numerusform>%n पंजीकरण लोड हुआ</numerusform>
            <numerusform>%n पंजीकरण लोड हुए</numerusform>
        </translation>
    </message>
    <message>
        <source>Fetching registrations: %1 of %2</source>
        <translation>पंजीकरण लाए जा रहे हैं: %2 में से %1</translation>
    </message>
    <message>
        <source>Fetching registrations: %1</source>
        <translation>पंजीकरण लाए जा रहे हैं: %1</translation>
    </message>
</context>
<context>
    <name>kavrin::app::DialogActions</name>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Add Member</source>
        <translation>सदस्य जोड़ें</translation>
    </message>
</context>
<context>
    <name>kavrin::app::DialogHeader</name>
    <message>
        <source>Add New Member</source>
        <translation>नया सदस्य जोड़ें</translation>
    </message>
    <message>
        <source>Enter member details to register</source>
        <translation>पंजीकरण के लिए सदस्य का विवरण दर्ज करें</translation>
    </message>
</context>
<context>
    <name>kavrin::app::HomeAppBar</name>
    <message>
        <source>Kavrin</source>
        <translation>Kavrin</translation>
    </message>
</context>
<context>
    <name>kavrin::app::HomeHeader</name>
    <message>
        <source>Kavrin</source>
        <translation>Kavrin</translation>
    </message>
    <message>
        <source>Scan tickets to generate badges</source>
        <translation>बैज बनाने के लिए टिकट स्कैन करें</translation>
    </message>
</context>
<context>
    <name>kavrin::app::HomeScreen</name>
    <message>
        <source>Offline · using the local copy from %1</source>
        <translation>ऑफ़लाइन · %1 की स्थानीय कॉपी उपयोग में</translation>
    </message>
    <message>
        <source>Offline · using the local copy</source>
        <translation>ऑफ़लाइन · स्थानीय कॉपी उपयोग में</translation>
    </message>
    <message>
        <source>Synced at %1</source>
        <translation>%1 पर सिंक हुआ</translation>
    </message>
    <message>
        <source>1 badge printed today</source>
        <translation>आज 1 बैज प्रिंट हुआ</translation>
    </message>
    <message numerus="yes">
        <source>%n badges printed today</source>
        <translation>
            <numerusform>आज %n बैज प्रिंट हुआ</numerusform>
            <numerusform>आज %n बैज प्रिंट हुए</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Check-ins</source>
        <translation>चेक-इन निर्यात करें</translation>
    </message>
    <message>
        <source>Could not export the check-ins to %1: %2</source>
        <translation>चेक-इन %1 में निर्यात नहीं हो सके: %2</translation>
    </message>
    <message>
        <source>Exported 1 check-in to %1</source>
        <translation>1 चेक-इन %1 में निर्यात हुआ</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n check-ins to %1</source>
        <translation>
            <numerusform>%n चेक-इन %1 में निर्यात हुआ</numerusform>
            <numerusform>%n चेक-इन %1 में निर्यात हुए</numerusform>
        </translation>
    </message>
    <message>
        <source>Please wait for registration data to load</source>
        <translation>कृपया पंजीकरण डेटा लोड होने तक प्रतीक्षा करें</translation>
    </message>
    <message>
        <source>Could not sign out for good: the settings could not be saved</source>
        <translation>पूरी तरह लॉग आउट नहीं हो सका: सेटिंग्स सहेजी नहीं जा सकीं</translation>
    </message>
    <message>
        <source>Backend not answering · using the local copy from %1</source>
        <translation>सर्वर जवाब नहीं दे रहा · %1 की स्थानीय कॉपी उपयोग में</translation>
    </message>
    <message>
        <source>Backend not answering · using the local copy</source>
        <translation>सर्वर जवाब नहीं दे रहा · स्थानीय कॉपी उपयोग में</translation>
    </message>
    <message numerus="yes">
        <source>Hub: %n desks</source>
        <translation>
            <numerusform>हब: %n डेस्क</numerusform>
            <numerusform>हब: %n डेस्क</numerusform>
        </translation>
    </message>
    <message>
        <source>Hub unreachable · sharing when it is back</source>
        <translation>हब से संपर्क नहीं · वापस आने पर साझा होगा</translation>
    </message>
    <message>
        <source>The hub refused this desk&apos;s name or password</source>
        <translation>हब ने इस डेस्क का नाम या पासवर्ड अस्वीकार किया</translation>
    </message>
    <message>
        <source>Hub not used: its password only goes over mqtts:// to another machine</source>
        <translation>हब उपयोग में नहीं: इसका पासवर्ड दूसरी मशीन पर केवल mqtts:// से जाता है</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %L2 at all desks (%n desks)</source>
        <translation>
            <numerusform>%1 · सभी डेस्क पर %L2 (%n डेस्क)</numerusform>
            <numerusform>%1 · सभी डेस्क पर %L2 (%n डेस्क)</numerusform>
        </translation>
    </message>
    <message>
        <source>Hub: 1 desk</source>
        <translation>हब: 1 डेस्क</translation>
    </message>
    <message>
        <source>Hub not used: TLS could not be set up with %1</source>
        <translation>हब उपयोग में नहीं: %1 के साथ TLS सेट नहीं हो सका</translation>
    </message>
    <message>
        <source>Another desk had this desk&apos;s hub id: this desk took a new one</source>
        <translation>किसी और डेस्क के पास इस डेस्क की हब आईडी थी: इस डेस्क ने नई आईडी ली</translation>
    </message>
    <message>
        <source>Another desk uses this desk&apos;s hub account</source>
        <translation>कोई और डेस्क इस डेस्क का हब खाता इस्तेमाल कर रहा है</translation>
    </message>
    <message>
        <source>This desk is called “%1” at the hub</source>
        <translation>हब पर इस डेस्क का नाम “%1” है</translation>
    </message>
    <message>
        <source>Hub password sent without encryption</source>
        <translation>हब पासवर्ड बिना एन्क्रिप्शन के भेजा गया</translation>
    </message>
    <message>
        <source>The saved printer “%1” is no longer there: choose one under Printer</source>
        <translation>सहेजा गया प्रिंटर “%1” अब उपलब्ध नहीं है: प्रिंटर में से कोई दूसरा चुनें</translation>
    </message>
    <message>
        <source>Arrivals</source>
        <translation>आगमन</translation>
    </message>
    <message>
        <source>The check-ins of this desk alone, or of every desk the hub told of?</source>
        <translation>केवल इस डेस्क के चेक-इन, या हब द्वारा बताए गए सभी डेस्क के?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>All desks</source>
        <translation>सभी डेस्क</translation>
    </message>
    <message>
        <source>This desk</source>
        <translation>यह डेस्क</translation>
    </message>
</context>
<context>
    <name>kavrin::app::KioskMessage</name>
    <message>
        <source>Message</source>
        <translation>संदेश</translation>
    </message>
</context>
<context>
    <name>kavrin::app::KioskModel</name>
    <message>
        <source>Set up the printer first: self-service mode prints every badge at once.</source>
        <translation>पहले प्रिंटर सेट करें: सेल्फ़-सर्विस मोड हर बैज तुरंत प्रिंट करता है।</translation>
    </message>
    <message>
        <source>Load the registrations first: self-service mode finds tickets in them.</source>
        <translation>पहले पंजीकरण लोड करें: सेल्फ़-सर्विस मोड उन्हीं में टिकट खोजता है।</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>स्वागत है!</translation>
    </message>
    <message>
        <source>Welcome, %1!</source>
        <translation>स्वागत है, %1!</translation>
    </message>
    <message>
        <source>Your badge is printing</source>
        <translation>आपका बैज प्रिंट हो रहा है</translation>
    </message>
    <message>
        <source>This badge was already printed</source>
        <translation>यह बैज पहले ही प्रिंट हो चुका है</translation>
    </message>
    <message>
        <source>The printer needs attention</source>
        <translation>प्रिंटर को देखने की ज़रूरत है</translation>
    </message>
    <message>
        <source>We could not find this ticket</source>
        <translation>हमें यह टिकट नहीं मिला</translation>
    </message>
    <message>
        <source>Please see the registration desk</source>
        <translation>कृपया पंजीकरण डेस्क पर संपर्क करें</translation>
    </message>
    <message>
        <source>Self check-in is closed</source>
        <translation>सेल्फ़ चेक-इन बंद है</translation>
    </message>
    <message>
        <source>Your badge is waiting for you at the desk</source>
        <translation>आपका बैज डेस्क पर आपका इंतज़ार कर रहा है</translation>
    </message>
</context>
<context>
    <name>kavrin::app::KioskPinDialog</name>
    <message>
        <source>Self-Service Mode</source>
        <translation>सेल्फ़-सर्विस मोड</translation>
    </message>
    <message>
        <source>Attendees scan their own ticket and take their badge. Choose a PIN of 4 to 8 digits: staff need it to leave self-service mode.</source>
        <translation>आगंतुक अपना टिकट ख़ुद स्कैन करके अपना बैज लेते हैं। 4 से 8 अंकों का PIN चुनें: सेल्फ़-सर्विस मोड से बाहर निकलने के लिए स्टाफ़ को इसकी ज़रूरत होगी।</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>शुरू करें</translation>
    </message>
    <message>
        <source>Leave Self-Service Mode</source>
        <translation>सेल्फ़-सर्विस मोड छोड़ें</translation>
    </message>
    <message>
        <source>Enter the PIN chosen when self-service mode began.</source>
        <translation>सेल्फ़-सर्विस मोड शुरू करते समय चुना गया PIN दर्ज करें।</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>PIN again</source>
        <translation>PIN दोबारा</translation>
    </message>
    <message>
        <source>The PIN must be 4 to 8 digits.</source>
        <translation>PIN में 4 से 8 अंक होने चाहिए।</translation>
    </message>
    <message>
        <source>The two PINs are not the same.</source>
        <translation>दोनों PIN एक जैसे नहीं हैं।</translation>
    </message>
    <message>
        <source>That PIN is not right.</source>
        <translation>यह PIN सही नहीं है।</translation>
    </message>
    <message>
        <source>Too many wrong PINs. Try again in a minute.</source>
        <translation>बहुत सारे गलत PIN। एक मिनट बाद फिर कोशिश करें।</translation>
    </message>
    <message numerus="yes">
        <source>Too many wrong PINs. Try again in %n minutes.</source>
        <translation>
            <numerusform>बहुत सारे गलत PIN। %n मिनट बाद फिर कोशिश करें।</numerusform>
            <numerusform>बहुत सारे गलत PIN। %n मिनट बाद फिर कोशिश करें।</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavrin::app::KioskScreen</name>
    <message>
        <source>Self check-in</source>
        <translation>सेल्फ़ चेक-इन</translation>
    </message>
    <message>
        <source>Leave self-service mode</source>
        <translation>सेल्फ़-सर्विस मोड छोड़ें</translation>
    </message>
    <message>
        <source>Scan your ticket</source>
        <translation>अपना टिकट स्कैन करें</translation>
    </message>
    <message>
        <source>Hold the QR code inside the frame</source>
        <translation>QR कोड को फ़्रेम के अंदर रखें</translation>
    </message>
    <message>
        <source>Hold your ticket&apos;s QR code under the scanner</source>
        <translation>अपने टिकट का QR कोड स्कैनर के नीचे रखें</translation>
    </message>
    <message>
        <source>Hold your ticket&apos;s QR code up to the camera</source>
        <translation>अपने टिकट का QR कोड कैमरे के सामने रखें</translation>
    </message>
</context>
<context>
    <name>kavrin::app::LabelPreview</name>
    <message>
        <source>Label Preview</source>
        <translation>लेबल पूर्वावलोकन</translation>
    </message>
</context>
<context>
    <name>kavrin::app::LoginHeader</name>
    <message>
        <source>Kavrin</source>
        <translation>Kavrin</translation>
    </message>
    <message>
        <source>Welcome Back</source>
        <translation>फिर से स्वागत है</translation>
    </message>
    <message>
        <source>Sign in to Kavrin</source>
        <translation>Kavrin में साइन इन करें</translation>
    </message>
</context>
<context>
    <name>kavrin::app::LoginScreen</name>
    <message>
        <source>Access Code</source>
        <translation>एक्सेस कोड</translation>
    </message>
    <message>
        <source>Enter your access code</source>
        <translation>अपना एक्सेस कोड दर्ज करें</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>लॉगिन करें</translation>
    </message>
</context>
<context>
    <name>kavrin::app::LogoutDialog</name>
    <message>
        <source>Logout</source>
        <translation>लॉग आउट</translation>
    </message>
    <message>
        <source>Are you sure you want to logout?</source>
        <translation>क्या आप वाकई लॉग आउट करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>kavrin::app::MainActionButtons</name>
    <message>
        <source>Scan Ticket</source>
        <translation>टिकट स्कैन करें</translation>
    </message>
    <message>
        <source>Quick QR scanning</source>
        <translation>तेज़ QR स्कैनिंग</translation>
    </message>
    <message>
        <source>Search Tickets</source>
        <translation>टिकट खोजें</translation>
    </message>
    <message>
        <source>Find tickets</source>
        <translation>टिकट ढूँढें</translation>
    </message>
</context>
<context>
    <name>kavrin::app::ManualEntryDialog</name>
    <message>
        <source>Enter Ticket ID</source>
        <translation>टिकट ID दर्ज करें</translation>
    </message>
    <message>
        <source>Please enter the ticket ID manually:</source>
        <translation>कृपया टिकट ID हाथ से दर्ज करें:</translation>
    </message>
    <message>
        <source>Ticket ID</source>
        <translation>टिकट ID</translation>
    </message>
    <message>
        <source>Enter ticket ID here...</source>
        <translation>टिकट ID यहाँ दर्ज करें…</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>सबमिट करें</translation>
    </message>
</context>
<context>
    <name>kavrin::app::MyApp</name>
    <message>
        <source>Kavrin could not start</source>
        <translation>Kavrin शुरू नहीं हो सका</translation>
    </message>
    <message>
        <source>Printed, but the print log could not be written</source>
        <translation>प्रिंट हो गया, पर प्रिंट लॉग सहेजा नहीं जा सका</translation>
    </message>
    <message>
        <source>Badge design from %1, %2</source>
        <translation>%1 से बैज डिज़ाइन, %2</translation>
    </message>
</context>
<context>
    <name>kavrin::app::OverlayDialog</name>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PhoneInputRow</name>
    <message>
        <source>Mobile Number</source>
        <translation>मोबाइल नंबर</translation>
    </message>
    <message>
        <source>Enter mobile number</source>
        <translation>मोबाइल नंबर दर्ज करें</translation>
    </message>
    <message>
        <source>Country code %1</source>
        <translation>देश कोड %1</translation>
    </message>
    <message>
        <source>Choose the telephone country</source>
        <translation>फ़ोन नंबर का देश चुनें</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrintBadgesModel</name>
    <message>
        <source>No badges</source>
        <translation>कोई बैज नहीं</translation>
    </message>
    <message>
        <source>1 badge</source>
        <translation>1 बैज</translation>
    </message>
    <message numerus="yes">
        <source>%Ln badges</source>
        <translation>
            <numerusform>%Ln बैज</numerusform>
            <numerusform>%Ln बैज</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <comment>seconds left</comment>
        <translation>%1 से.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes left</comment>
        <translation>%1 मि.</translation>
    </message>
    <message>
        <source>No printer is set up: the batch prints on the setup&apos;s printer, in its label size.</source>
        <translation>कोई प्रिंटर सेट नहीं है: बैज सेट किए गए प्रिंटर पर उसके लेबल आकार में प्रिंट होते हैं।</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%2 पर %1</translation>
    </message>
    <message>
        <source>On %1 sheets · 1 badge per sheet</source>
        <translation>%1 शीट पर · हर शीट पर 1 बैज</translation>
    </message>
    <message>
        <source>On %1 sheets · %2 badges per sheet</source>
        <translation>%1 शीट पर · हर शीट पर %2 बैज</translation>
    </message>
    <message>
        <source>One badge per page</source>
        <translation>हर पेज पर एक बैज</translation>
    </message>
    <message>
        <source>Preparing the batch…</source>
        <translation>प्रिंट की तैयारी हो रही है…</translation>
    </message>
    <message>
        <source>Printing %1 of %2 · about %3 left</source>
        <translation>%2 में से %1 प्रिंट हो रहे हैं · लगभग %3 बाकी</translation>
    </message>
    <message>
        <source>Printing %1 of %2</source>
        <translation>%2 में से %1 प्रिंट हो रहे हैं</translation>
    </message>
    <message>
        <source>Paused at %1 of %2 · printing goes on when the printer is back</source>
        <translation>%2 में से %1 पर रुका · प्रिंटर के लौटने पर जारी रहेगा</translation>
    </message>
    <message>
        <source>%1 of %2 badges printed · %3 did not come out: choose “Not yet printed” to print them again</source>
        <translation>%2 में से %1 बैज प्रिंट हुए · %3 नहीं निकले: उन्हें फिर से प्रिंट करने के लिए “अभी प्रिंट नहीं हुए” चुनें</translation>
    </message>
    <message>
        <source>All %1 badges printed</source>
        <translation>सभी %1 बैज प्रिंट हुए</translation>
    </message>
    <message>
        <source>Cancelled at %1 of %2 · %3 badges already at the printer will still print</source>
        <translation>%2 में से %1 पर रद्द · प्रिंटर के पास पहुँचे %3 बैज फिर भी प्रिंट होंगे</translation>
    </message>
    <message>
        <source>Cancelled at %1 of %2</source>
        <translation>%2 में से %1 पर रद्द</translation>
    </message>
    <message>
        <source>The printer did not take the badges · %1 of %2 were sent</source>
        <translation>प्रिंटर ने बैज नहीं लिए · %2 में से %1 भेजे गए</translation>
    </message>
    <message>
        <source>Stopped: the desk was signed out · %1 of %2 were sent</source>
        <translation>रुका: डेस्क साइन आउट हो गया · %2 में से %1 भेजे गए</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrintBadgesScreen</name>
    <message>
        <source>Start Printing</source>
        <translation>प्रिंट शुरू करें</translation>
    </message>
    <message>
        <source>Setup Printer</source>
        <translation>प्रिंटर सेट करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Print Badges</source>
        <translation>बैज प्रिंट करें</translation>
    </message>
    <message>
        <source>Which badges</source>
        <translation>कौन से बैज</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>क्रम</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>नाम से</translation>
    </message>
    <message>
        <source>By ticket number</source>
        <translation>टिकट नंबर से</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>काग़ज़</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>प्रिंट हुए</translation>
    </message>
    <message>
        <source>Print the badges before the doors open, in the order you lay them out.</source>
        <translation>दरवाज़े खुलने से पहले बैज उसी क्रम में प्रिंट करें जिसमें आप उन्हें रखेंगे।</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>प्रिंटर</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>Not yet printed</source>
        <translation>अभी प्रिंट नहीं हुए</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrintButtons</name>
    <message>
        <source>Print Badge</source>
        <translation>बैज प्रिंट करें</translation>
    </message>
    <message>
        <source>Print complete badge with all details</source>
        <translation>सभी विवरणों के साथ पूरा बैज</translation>
    </message>
    <message>
        <source>Print QR Only</source>
        <translation>केवल QR प्रिंट करें</translation>
    </message>
    <message>
        <source>Print just the QR code</source>
        <translation>केवल QR कोड प्रिंट करें</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>प्रिंट नियंत्रण</translation>
    </message>
    <message>
        <source>Print and manage badge settings</source>
        <translation>बैज प्रिंट करें और सेटिंग संभालें</translation>
    </message>
    <message>
        <source>Label Preview</source>
        <translation>लेबल पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Printed at %1</source>
        <translation>%1 पर प्रिंट हुआ</translation>
    </message>
    <message>
        <source>Printed %1 times, last at %2</source>
        <translation>%1 बार प्रिंट हुआ, आख़िरी बार %2 पर</translation>
    </message>
    <message>
        <source>Please setup a printer first</source>
        <translation>कृपया पहले प्रिंटर सेट करें</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>प्रिंट हो रहा है…</translation>
    </message>
    <message>
        <source>%1 · desk %2</source>
        <translation>%1 · डेस्क %2</translation>
    </message>
    <message>
        <source>Sent to the printer at %1 · not confirmed</source>
        <translation>%1 पर प्रिंटर को भेजा गया · पुष्टि नहीं हुई</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterProblemBar</name>
    <message>
        <source>out of labels</source>
        <translation>लेबल ख़त्म</translation>
    </message>
    <message>
        <source>label jam</source>
        <translation>लेबल फँसा</translation>
    </message>
    <message>
        <source>cover open</source>
        <translation>कवर खुला</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>ऑफ़लाइन</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>रुका हुआ</translation>
    </message>
    <message>
        <source>Cancel Waiting Badges</source>
        <translation>प्रतीक्षारत बैज रद्द करें</translation>
    </message>
    <message>
        <source>Resume Printer</source>
        <translation>प्रिंटर फिर चालू करें</translation>
    </message>
    <message>
        <source>1 badge waiting</source>
        <translation>1 बैज प्रतीक्षा में</translation>
    </message>
    <message numerus="yes">
        <source>%n badges waiting</source>
        <translation>
            <numerusform>%n बैज प्रतीक्षा में</numerusform>
            <numerusform>%n बैज प्रतीक्षा में</numerusform>
        </translation>
    </message>
    <message>
        <source>Printer not responding · %1</source>
        <translation>प्रिंटर जवाब नहीं दे रहा · %1</translation>
    </message>
    <message>
        <source>Printer stopped · %1</source>
        <translation>प्रिंटर रुका हुआ · %1</translation>
    </message>
    <message>
        <source>Printer stopped: %1 · %2</source>
        <extracomment>&quot;Printer stopped: out of labels · 2 badges waiting&quot;</extracomment>
        <translation>प्रिंटर रुका: %1 · %2</translation>
    </message>
    <message>
        <source>Ask an administrator to resume the printer %1</source>
        <translation>प्रिंटर %1 फिर चालू करने के लिए किसी व्यवस्थापक से कहें</translation>
    </message>
    <message>
        <source>Release Job</source>
        <translation>जॉब छोड़ें</translation>
    </message>
    <message>
        <source>Print job held at the printer queue · %1</source>
        <translation>प्रिंट जॉब प्रिंटर कतार में रोका गया है · %1</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterSelectionSection</name>
    <message>
        <source>Select Default Printer</source>
        <translation>डिफ़ॉल्ट प्रिंटर चुनें</translation>
    </message>
    <message>
        <source>Choose a printer</source>
        <translation>प्रिंटर चुनें</translation>
    </message>
    <message>
        <source>No Printers Found</source>
        <translation>कोई प्रिंटर नहीं मिला</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>%1 · Label printer (ZPL)</source>
        <translation>%1 · लेबल प्रिंटर (ZPL)</translation>
    </message>
    <message>
        <source>%1 · Printer with driver</source>
        <translation>%1 · ड्राइवर वाला प्रिंटर</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterSetupDialog</name>
    <message>
        <source>Setup Printer</source>
        <translation>प्रिंटर सेट करें</translation>
    </message>
    <message>
        <source>Configure your default printer for badge printing</source>
        <translation>बैज प्रिंटिंग के लिए अपना डिफ़ॉल्ट प्रिंटर सेट करें</translation>
    </message>
    <message>
        <source>Initializing Zebra printer service...</source>
        <translation>Zebra प्रिंटर सेवा शुरू हो रही है…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>कनेक्ट करें</translation>
    </message>
    <message>
        <source>Save Setup</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Print Test Label</source>
        <translation>टेस्ट लेबल प्रिंट करें</translation>
    </message>
    <message>
        <source>Prints a label naming the queue, the size and the time</source>
        <translation>कतार, आकार और समय वाला एक लेबल प्रिंट करता है</translation>
    </message>
    <message>
        <source>Badge Design</source>
        <translation>बैज डिज़ाइन</translation>
    </message>
    <message>
        <source>The logo, the fields and a band for each ticket type</source>
        <translation>लोगो, फ़ील्ड और हर टिकट प्रकार के लिए एक पट्टी</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterSetupGuide</name>
    <message>
        <source>Printer Setup Guide</source>
        <translation>प्रिंटर सेटअप गाइड</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>सेटिंग्स खोलें</translation>
    </message>
    <message>
        <source>Go to Settings &gt; Printers &amp; Scanners.</source>
        <translation>सेटिंग्स &gt; प्रिंटर और स्कैनर पर जाएँ।</translation>
    </message>
    <message>
        <source>Add a Printer</source>
        <translation>प्रिंटर जोड़ें</translation>
    </message>
    <message>
        <source>Click on the Add Printer / Scanner button.</source>
        <translation>प्रिंटर / स्कैनर जोड़ें बटन पर क्लिक करें।</translation>
    </message>
    <message>
        <source>• Select your USB-connected printer from the list.</source>
        <translation>• सूची से अपना USB से जुड़ा प्रिंटर चुनें।</translation>
    </message>
    <message>
        <source>• Click Add Printer to complete the setup.</source>
        <translation>• सेटअप पूरा करने के लिए प्रिंटर जोड़ें पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Restart the App</source>
        <translation>ऐप फिर से शुरू करें</translation>
    </message>
    <message>
        <source>Close the app and reopen it to ensure the printer is detected and ready to use.</source>
        <translation>ऐप बंद करके फिर खोलें ताकि प्रिंटर पहचाना जाए और उपयोग के लिए तैयार हो।</translation>
    </message>
    <message>
        <source>Open CUPS</source>
        <translation>CUPS खोलें</translation>
    </message>
    <message>
        <source>Open http://localhost:631 in a browser, or the desktop&apos;s printer settings.</source>
        <translation>ब्राउज़र में http://localhost:631 खोलें, या डेस्कटॉप की प्रिंटर सेटिंग्स।</translation>
    </message>
    <message>
        <source>Choose Administration &gt; Add Printer, then the printer.</source>
        <translation>Administration &gt; Add Printer चुनें, फिर प्रिंटर।</translation>
    </message>
    <message>
        <source>• For a label printer, choose the make “Raw”: badges go to it as ZPL.</source>
        <translation>• लेबल प्रिंटर के लिए मेक “Raw” चुनें: बैज उसे ZPL के रूप में जाते हैं।</translation>
    </message>
    <message>
        <source>• Or, as root: lpadmin -p Zebra -E -v usb://… -m raw</source>
        <translation>• या, root के रूप में: lpadmin -p Zebra -E -v usb://… -m raw</translation>
    </message>
    <message>
        <source>Refresh the List</source>
        <translation>सूची रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>Press Refresh here: the new queue shows without a restart.</source>
        <translation>यहाँ रीफ़्रेश दबाएँ: नई कतार बिना रीस्टार्ट के दिखती है।</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterSetupModel</name>
    <message>
        <source>Error initializing Zebra printer: %1</source>
        <translation>Zebra प्रिंटर शुरू करने में त्रुटि: %1</translation>
    </message>
    <message>
        <source>Please select a printer first</source>
        <translation>कृपया पहले प्रिंटर चुनें</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>%1 से कनेक्ट हो गया</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>%1 से कनेक्ट नहीं हो सका</translation>
    </message>
    <message>
        <source>Error connecting to printer: %1</source>
        <translation>प्रिंटर से कनेक्ट करने में त्रुटि: %1</translation>
    </message>
    <message>
        <source>Please select a badge size</source>
        <translation>कृपया बैज का आकार चुनें</translation>
    </message>
    <message>
        <source>Printer setup saved successfully!</source>
        <translation>प्रिंटर सेटअप सहेज लिया गया!</translation>
    </message>
    <message>
        <source>Error saving printer setup: %1</source>
        <translation>प्रिंटर सेटअप सहेजने में त्रुटि: %1</translation>
    </message>
    <message>
        <source>Sending a test label to “%1”…</source>
        <translation>“%1” को टेस्ट लेबल भेजा जा रहा है…</translation>
    </message>
    <message>
        <source>Test label sent to “%1” · waiting for the printer</source>
        <translation>टेस्ट लेबल “%1” को भेजा गया · प्रिंटर की प्रतीक्षा</translation>
    </message>
    <message>
        <source>The queue “%1” is stopped: the test label waits until it is resumed</source>
        <translation>कतार “%1” रुकी हुई है: टेस्ट लेबल उसके फिर से चलने तक प्रतीक्षा करेगा</translation>
    </message>
    <message>
        <source>The queue “%1” holds the test label back</source>
        <translation>कतार “%1” ने टेस्ट लेबल रोक रखा है</translation>
    </message>
    <message>
        <source>Test label printed on “%1”: check that it fits the labels in the printer</source>
        <translation>टेस्ट लेबल “%1” पर प्रिंट हुआ: जाँचें कि यह प्रिंटर के लेबल पर ठीक बैठता है</translation>
    </message>
    <message>
        <source>The test label did not print on “%1”</source>
        <translation>टेस्ट लेबल “%1” पर प्रिंट नहीं हुआ</translation>
    </message>
    <message>
        <source>“%1” has not printed the test label yet: check the printer</source>
        <translation>“%1” ने अभी तक टेस्ट लेबल प्रिंट नहीं किया: प्रिंटर जाँचें</translation>
    </message>
    <message>
        <source>Test Label</source>
        <translation>टेस्ट लेबल</translation>
    </message>
    <message>
        <source>Kavrin test label</source>
        <translation>Kavrin टेस्ट लेबल</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterStatusBox</name>
    <message>
        <source>Printer Status</source>
        <translation>प्रिंटर की स्थिति</translation>
    </message>
    <message>
        <source>Your printer is connected and ready to print badges</source>
        <translation>आपका प्रिंटर जुड़ा है और बैज प्रिंट करने के लिए तैयार है</translation>
    </message>
    <message>
        <source>Please setup your printer to enable printing functionality</source>
        <translation>प्रिंटिंग शुरू करने के लिए कृपया अपना प्रिंटर सेट करें</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterStatusSection</name>
    <message>
        <source>Printer Status</source>
        <translation>प्रिंटर की स्थिति</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>कनेक्टेड</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>प्रिंटर</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message>
        <source>Connected</source>
        <comment>a printer&apos;s state</comment>
        <translation>कनेक्टेड</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>कनेक्ट नहीं है</translation>
    </message>
</context>
<context>
    <name>kavrin::app::QROnlyPrintModel</name>
    <message>
        <source>Please select a printer first or setup a default printer</source>
        <translation>कृपया पहले प्रिंटर चुनें या डिफ़ॉल्ट प्रिंटर सेट करें</translation>
    </message>
    <message>
        <source>Failed to connect to printer: %1</source>
        <translation>प्रिंटर से कनेक्ट नहीं हो सका: %1</translation>
    </message>
    <message>
        <source>QR code printed successfully!</source>
        <translation>QR कोड प्रिंट हो गया!</translation>
    </message>
    <message>
        <source>Failed to print QR code</source>
        <translation>QR कोड प्रिंट नहीं हो सका</translation>
    </message>
    <message>
        <source>Error printing QR code: %1</source>
        <translation>QR कोड प्रिंट करने में त्रुटि: %1</translation>
    </message>
</context>
<context>
    <name>kavrin::app::QROnlyPrinterDialog</name>
    <message>
        <source>Print QR Code Only</source>
        <translation>केवल QR कोड प्रिंट करें</translation>
    </message>
    <message>
        <source>Initializing Zebra printer service...</source>
        <translation>Zebra प्रिंटर सेवा शुरू हो रही है…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>Printer Status:</source>
        <translation>प्रिंटर की स्थिति:</translation>
    </message>
    <message>
        <source>QR Code Preview:</source>
        <translation>QR कोड पूर्वावलोकन:</translation>
    </message>
    <message>
        <source>Registration ID: %1</source>
        <translation>पंजीकरण ID: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>नाम: %1</translation>
    </message>
    <message>
        <source>QR Code will contain only the registration ID</source>
        <translation>QR कोड में केवल पंजीकरण ID होगी</translation>
    </message>
    <message>
        <source>2 x 2 inches</source>
        <translation>2 × 2 इंच</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Print QR Code</source>
        <translation>QR कोड प्रिंट करें</translation>
    </message>
    <message>
        <source>Printer: %1</source>
        <translation>प्रिंटर: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>त्रुटि: %1</translation>
    </message>
    <message>
        <source>Connection unknown</source>
        <translation>कनेक्शन अज्ञात</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>कनेक्टेड</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>कनेक्ट नहीं है</translation>
    </message>
    <message>
        <source>No printers found.</source>
        <translation>कोई प्रिंटर नहीं मिला।</translation>
    </message>
</context>
<context>
    <name>kavrin::app::QRScannerModel</name>
    <message>
        <source>Badge printed</source>
        <translation>बैज प्रिंट हुआ</translation>
    </message>
    <message>
        <source>Invalid QR Code</source>
        <translation>अमान्य QR कोड</translation>
    </message>
    <message>
        <source>No Data Available</source>
        <translation>कोई डेटा उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Ticket Not Found</source>
        <translation>टिकट नहीं मिला</translation>
    </message>
    <message>
        <source>Badge Already Printed</source>
        <translation>बैज पहले ही प्रिंट हो चुका है</translation>
    </message>
    <message>
        <source>No printer setup</source>
        <translation>कोई प्रिंटर सेट नहीं है</translation>
    </message>
    <message>
        <source>Failed to print badge</source>
        <translation>बैज प्रिंट नहीं हो सका</translation>
    </message>
    <message>
        <source>The scanned QR code does not contain a valid ticket ID.</source>
        <translation>स्कैन किए गए QR कोड में मान्य टिकट ID नहीं है।</translation>
    </message>
    <message>
        <source>Registration data is not loaded. Please try again.</source>
        <translation>पंजीकरण डेटा लोड नहीं है। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>No registration found for ticket ID: %1</source>
        <translation>टिकट ID के लिए कोई पंजीकरण नहीं मिला: %1</translation>
    </message>
    <message>
        <source>%1&apos;s badge was printed at %2.</source>
        <translation>%1 का बैज %2 पर प्रिंट हुआ था।</translation>
    </message>
    <message>
        <source>This attendee</source>
        <translation>इस व्यक्ति</translation>
    </message>
    <message>
        <source>Badge Not Printed Yet</source>
        <translation>बैज अभी प्रिंट नहीं हुआ</translation>
    </message>
    <message>
        <source>The waiting badge could not be cancelled, so it was not printed again.</source>
        <translation>प्रतीक्षारत बैज रद्द नहीं हो सका, इसलिए उसे फिर से प्रिंट नहीं किया गया।</translation>
    </message>
    <message>
        <source>Badge not out yet</source>
        <translation>बैज अभी नहीं निकला</translation>
    </message>
    <message>
        <source>%1&apos;s badge was sent to the printer at %2 but has not come out.</source>
        <translation>%1 का बैज %2 पर प्रिंटर को भेजा गया था, पर अभी निकला नहीं है।</translation>
    </message>
    <message>
        <source>%1&apos;s badge was printed at desk %2 at %3.</source>
        <translation>%1 का बैज डेस्क %2 पर %3 पर प्रिंट हुआ था।</translation>
    </message>
    <message>
        <source>The batch&apos;s badge is still coming</source>
        <translation>बैच वाला बैज अभी भी आ रहा है</translation>
    </message>
    <message>
        <source>Sent to the printer</source>
        <translation>प्रिंटर को भेजा गया</translation>
    </message>
    <message>
        <source>Did not print</source>
        <translation>प्रिंट नहीं हुआ</translation>
    </message>
    <message>
        <source>%1&apos;s badge was sent to the printer at %2 and most likely came out, but the printer did not confirm it.</source>
        <translation>%1 का बैज %2 पर प्रिंटर को भेजा गया था और शायद निकल चुका है, पर प्रिंटर ने इसकी पुष्टि नहीं की।</translation>
    </message>
    <message>
        <source>%1&apos;s badge was sent to the printer at desk %2 at %3 and has not come out yet.</source>
        <translation>%1 का बैज डेस्क %2 पर %3 पर प्रिंटर को भेजा गया था और अभी निकला नहीं है।</translation>
    </message>
    <message>
        <source>Badge printed in advance · hand it over</source>
        <translation>बैज पहले से प्रिंट है · सौंप दें</translation>
    </message>
    <message>
        <source>Badge printed in advance</source>
        <translation>बैज पहले से प्रिंट है</translation>
    </message>
</context>
<context>
    <name>kavrin::app::QRScannerScreen</name>
    <message>
        <source>Scan Ticket QR Code</source>
        <translation>टिकट का QR कोड स्कैन करें</translation>
    </message>
    <message>
        <source>A handheld scanner works here too: scan a ticket at any time.</source>
        <translation>यहाँ हैंडहेल्ड स्कैनर भी काम करता है: कभी भी टिकट स्कैन करें।</translation>
    </message>
    <message>
        <source>Camera Not Available</source>
        <translation>कैमरा उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>Retry Camera</source>
        <translation>कैमरा फिर से आज़माएँ</translation>
    </message>
    <message>
        <source>Enter Ticket ID Manually</source>
        <translation>टिकट ID हाथ से दर्ज करें</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>वापस जाएँ</translation>
    </message>
    <message>
        <source>Recent scans</source>
        <translation>हाल के स्कैन</translation>
    </message>
    <message>
        <source>Camera Error</source>
        <translation>कैमरा त्रुटि</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message>
        <source>Checking camera permissions...</source>
        <translation>कैमरा अनुमतियाँ जाँची जा रही हैं…</translation>
    </message>
    <message>
        <source>Unable to access camera. Please check camera permissions or try again.</source>
        <translation>कैमरा तक पहुँच नहीं हो सकी। कृपया कैमरा अनुमतियाँ जाँचें या फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>Initializing camera...</source>
        <translation>कैमरा शुरू हो रहा है…</translation>
    </message>
    <message>
        <source>Unknown camera error</source>
        <translation>अज्ञात कैमरा त्रुटि</translation>
    </message>
    <message>
        <source>Processing... Please wait 3 seconds</source>
        <translation>प्रोसेस हो रहा है… कृपया 3 सेकंड रुकें</translation>
    </message>
    <message>
        <source>Position the QR code within the frame</source>
        <translation>QR कोड को फ़्रेम के अंदर रखें</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message>
        <source>Print Again</source>
        <translation>फिर से प्रिंट करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>kavrin::app::RecentScans</name>
    <message>
        <source>Recent scans</source>
        <translation>हाल के स्कैन</translation>
    </message>
</context>
<context>
    <name>kavrin::app::RegistrationStore</name>
    <message>
        <source>Could not save the registrations for offline use</source>
        <translation>ऑफ़लाइन उपयोग के लिए पंजीकरण सहेजे नहीं जा सके</translation>
    </message>
</context>
<context>
    <name>kavrin::app::RegistrationSync</name>
    <message>
        <source>The backend&apos;s answer could not be read</source>
        <translation>सर्वर का जवाब पढ़ा नहीं जा सका</translation>
    </message>
</context>
<context>
    <name>kavrin::app::ScanResultPanel</name>
    <message>
        <source>Ready to scan</source>
        <translation>स्कैन के लिए तैयार</translation>
    </message>
    <message>
        <source>Whose badge is printing shows here.</source>
        <translation>किसका बैज प्रिंट हो रहा है, यहाँ दिखता है।</translation>
    </message>
    <message>
        <source>Last scan</source>
        <translation>पिछला स्कैन</translation>
    </message>
    <message>
        <source>No registration has this ticket ID.</source>
        <translation>इस टिकट ID का कोई पंजीकरण नहीं है।</translation>
    </message>
    <message>
        <source>The code holds no ticket ID.</source>
        <translation>इस कोड में कोई टिकट ID नहीं है।</translation>
    </message>
    <message>
        <source>Registration data is not loaded.</source>
        <translation>पंजीकरण डेटा लोड नहीं है।</translation>
    </message>
    <message>
        <source>Last scan: %1</source>
        <translation>पिछला स्कैन: %1</translation>
    </message>
</context>
<context>
    <name>kavrin::app::ScannerAppBar</name>
    <message>
        <source>Torch</source>
        <translation>टॉर्च</translation>
    </message>
    <message>
        <source>Switch Camera</source>
        <translation>कैमरा बदलें</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Setup Printer</source>
        <translation>प्रिंटर सेट करें</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>Scan Ticket QR Code</source>
        <translation>टिकट का QR कोड स्कैन करें</translation>
    </message>
    <message>
        <source>Turn Torch Off</source>
        <translation>टॉर्च बंद करें</translation>
    </message>
    <message>
        <source>Turn Torch On</source>
        <translation>टॉर्च चालू करें</translation>
    </message>
    <message>
        <source>Use Rear Camera</source>
        <translation>पीछे का कैमरा इस्तेमाल करें</translation>
    </message>
    <message>
        <source>Use Front Camera</source>
        <translation>सामने का कैमरा इस्तेमाल करें</translation>
    </message>
</context>
<context>
    <name>kavrin::app::SecondaryActions</name>
    <message>
        <source>Sync</source>
        <translation>सिंक करें</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>प्रिंटर</translation>
    </message>
    <message>
        <source>Add Member</source>
        <translation>सदस्य जोड़ें</translation>
    </message>
    <message>
        <source>Export Check-ins</source>
        <translation>चेक-इन निर्यात करें</translation>
    </message>
    <message>
        <source>Self-Service Mode</source>
        <translation>सेल्फ़-सर्विस मोड</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>लॉग आउट</translation>
    </message>
    <message>
        <source>Print Badges</source>
        <translation>बैज प्रिंट करें</translation>
    </message>
</context>
<context>
    <name>kavrin::app::SnackBarHost</name>
    <message>
        <source>Message</source>
        <translation>संदेश</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>kavrin::app::SplashScreen</name>
    <message>
        <source>Kavrin</source>
        <translation>Kavrin</translation>
    </message>
</context>
<context>
    <name>kavrin::app::StartBatchDialog</name>
    <message>
        <source>Print %1 badges?</source>
        <translation>%1 बैज प्रिंट करें?</translation>
    </message>
    <message>
        <source>They go to %1 a few dozen at a time. Cancel stops the batch between them.</source>
        <translation>ये एक बार में कुछ दर्जन करके %1 को जाते हैं। रद्द करें इनके बीच प्रिंट रोक देता है।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Start Printing</source>
        <translation>प्रिंट शुरू करें</translation>
    </message>
</context>
<context>
    <name>kavrin::app::TicketDropdown</name>
    <message>
        <source>Ticket</source>
        <translation>टिकट</translation>
    </message>
    <message>
        <source>Untitled ticket</source>
        <translation>बिना नाम का टिकट</translation>
    </message>
    <message>
        <source>Loading tickets...</source>
        <translation>टिकट लोड हो रहे हैं…</translation>
    </message>
    <message>
        <source>Select ticket</source>
        <translation>टिकट चुनें</translation>
    </message>
</context>
<context>
    <name>kavrin::app::TicketSearchModel</name>
    <message>
        <source>Unknown Name</source>
        <translation>अज्ञात नाम</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>प्रिंट हुआ %1</translation>
    </message>
    <message>
        <source>Printed %1 · desk %2</source>
        <translation>प्रिंट हुआ %1 · डेस्क %2</translation>
    </message>
</context>
<context>
    <name>kavrin::app::TicketSearchScreen</name>
    <message>
        <source>Search Tickets</source>
        <translation>टिकट खोजें</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>खोज परिणाम</translation>
    </message>
    <message>
        <source>Search by name, phone, or ticket number...</source>
        <translation>नाम, फ़ोन या टिकट नंबर से खोजें…</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>खोज साफ़ करें</translation>
    </message>
    <message>
        <source>Loading registration data...</source>
        <translation>पंजीकरण डेटा लोड हो रहा है…</translation>
    </message>
    <message>
        <source>No registration data available</source>
        <translation>कोई पंजीकरण डेटा उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>Please ensure data is loaded before searching</source>
        <translation>खोजने से पहले कृपया डेटा लोड करें</translation>
    </message>
    <message>
        <source>Enter search terms to find tickets</source>
        <translation>टिकट ढूँढने के लिए खोज शब्द दर्ज करें</translation>
    </message>
    <message>
        <source>Search by name, phone, or ticket number</source>
        <translation>नाम, फ़ोन या टिकट नंबर से खोजें</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>खोज जारी है…</translation>
    </message>
    <message>
        <source>1 result found</source>
        <translation>1 परिणाम मिला</translation>
    </message>
    <message numerus="yes">
        <source>%n results found</source>
        <translation>
            <numerusform>%n परिणाम मिला</numerusform>
            <numerusform>%n परिणाम मिले</numerusform>
        </translation>
    </message>
    <message>
        <source>No results found for &quot;%1&quot;</source>
        <translation>&quot;%1&quot; के लिए कोई परिणाम नहीं मिला</translation>
    </message>
    <message>
        <source>Try different search terms</source>
        <translation>अलग खोज शब्द आज़माएँ</translation>
    </message>
</context>
<context>
    <name>kavrin::app::TicketUnderScanner</name>
    <message>
        <source>A ticket held under the scanner</source>
        <translation>स्कैनर के नीचे रखा टिकट</translation>
    </message>
</context>
</TS>
