<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppFormHelpers</name>
    <message>
        <source>Please enter full name</source>
        <translation>Bitte geben Sie den vollständigen Namen ein</translation>
    </message>
    <message>
        <source>Name must be at least 2 characters</source>
        <translation>Der Name muss mindestens 2 Zeichen haben</translation>
    </message>
    <message>
        <source>Please enter email address</source>
        <translation>Bitte geben Sie die E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Please enter mobile number</source>
        <translation>Bitte geben Sie die Mobilnummer ein</translation>
    </message>
    <message>
        <source>Mobile number must be at least 8 digits</source>
        <translation>Die Mobilnummer muss mindestens 8 Ziffern haben</translation>
    </message>
</context>
<context>
    <name>AppUtils</name>
    <message>
        <source>dd MMM yyyy</source>
        <comment>date format: 05 Mar 2025</comment>
        <translation>dd. MMM yyyy</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>BadgeLayout</name>
    <message>
        <source>3 x 1.5 inches</source>
        <translation>3 × 1,5 Zoll</translation>
    </message>
    <message>
        <source>2 x 1 inches</source>
        <translation>2 × 1 Zoll</translation>
    </message>
    <message>
        <source>9 x 4 inches</source>
        <translation>9 × 4 Zoll</translation>
    </message>
    <message>
        <source>%1 · prints %2 x %3 inches</source>
        <translation>%1 · druckt %2 × %3 Zoll</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>Bad request</source>
        <translation>Ungültige Anfrage</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>Forbidden</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Internal server error</source>
        <translation>Interner Serverfehler</translation>
    </message>
    <message>
        <source>An error occurred</source>
        <translation>Ein Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Request cancelled</source>
        <translation>Anfrage abgebrochen</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Keine Internetverbindung</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Zeitüberschreitung der Verbindung</translation>
    </message>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>The backend address must use https://</source>
        <translation>Die Serveradresse muss mit https:// beginnen</translation>
    </message>
    <message>
        <source>Cannot reach server: %1</source>
        <translation>Server nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>The backend sent an answer too large to read</source>
        <translation>Die Antwort des Servers ist zu groß zum Lesen</translation>
    </message>
    <message>
        <source>%1 - Login Failed</source>
        <translation>%1 – Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>status code: %1, - Bad Gateway</source>
        <translation>Statuscode: %1 – Bad Gateway</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Etwas ist schiefgelaufen.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>statusCode: %1</source>
        <translation>Statuscode: %1</translation>
    </message>
    <message>
        <source>The backend redirected to another address</source>
        <translation>Das Backend hat auf eine andere Adresse umgeleitet</translation>
    </message>
</context>
<context>
    <name>KavrinService</name>
    <message>
        <source>Badge printed successfully!</source>
        <translation>Badge gedruckt!</translation>
    </message>
    <message>
        <source>No printer setup. Please setup a default printer first.</source>
        <translation>Kein Drucker eingerichtet. Bitte richten Sie zuerst einen Standarddrucker ein.</translation>
    </message>
    <message>
        <source>Failed to print badge</source>
        <translation>Badge konnte nicht gedruckt werden</translation>
    </message>
    <message>
        <source>Event Ticket</source>
        <comment>printed on a badge whose ticket has no title</comment>
        <translation>Veranstaltungsticket</translation>
    </message>
</context>
<context>
    <name>PrinterAdvice</name>
    <message>
        <source>Ensure your printer is added in System Settings &gt; Printers &amp; Scanners.</source>
        <translation>Fügen Sie Ihren Drucker unter Systemeinstellungen &gt; Drucker &amp; Scanner hinzu.</translation>
    </message>
    <message>
        <source>Ensure your printer is added as a CUPS queue: on its web page (http://localhost:631) or with lpadmin.</source>
        <translation>Fügen Sie Ihren Drucker als CUPS-Warteschlange hinzu: auf der CUPS-Webseite (http://localhost:631) oder mit lpadmin.</translation>
    </message>
</context>
<context>
    <name>TimeText</name>
    <message>
        <source>%1 on %2</source>
        <extracomment>a print&apos;s time on another day: &quot;14:05 on 5 Mar&quot;</extracomment>
        <translation>%1 am %2</translation>
    </message>
    <message>
        <source>d MMM</source>
        <comment>day and month</comment>
        <translation>d. MMM</translation>
    </message>
</context>
<context>
    <name>kavrin::app::ActivitySpinner</name>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>kavrin::app::AddMemberDialog</name>
    <message>
        <source>Add New Member</source>
        <translation>Neues Mitglied hinzufügen</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message>
        <source>Enter full name</source>
        <translation>Vollständigen Namen eingeben</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Enter email address</source>
        <translation>E-Mail-Adresse eingeben</translation>
    </message>
</context>
<context>
    <name>kavrin::app::AddTicketRegistrationProvider</name>
    <message>
        <source>%1 was added</source>
        <translation>%1 wurde hinzugefügt</translation>
    </message>
</context>
<context>
    <name>kavrin::app::ArrivalsScreen</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ticket type</source>
        <translation>Tickettyp</translation>
    </message>
    <message>
        <source>Ticket number</source>
        <translation>Ticketnummer</translation>
    </message>
    <message>
        <source>No ticket type</source>
        <translation>Ohne Tickettyp</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>Arrivals</source>
        <translation>Ankünfte</translation>
    </message>
    <message>
        <source>Arrivals per quarter hour, stacked by desk</source>
        <translation>Ankünfte je Viertelstunde, nach Schalter gestapelt</translation>
    </message>
    <message>
        <source>Arrivals per quarter hour</source>
        <translation>Ankünfte je Viertelstunde</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Arrived by ticket type</source>
        <translation>Angekommen nach Tickettyp</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Angekommen</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registriert</translation>
    </message>
    <message>
        <source>Not yet arrived</source>
        <translation>Noch nicht angekommen</translation>
    </message>
    <message>
        <source>Export the list of those not yet arrived as CSV</source>
        <translation>Die Liste der noch nicht Angekommenen als CSV exportieren</translation>
    </message>
    <message>
        <source>Pace in the last quarter hour</source>
        <translation>Tempo in der letzten Viertelstunde</translation>
    </message>
    <message>
        <source>All ticket types</source>
        <translation>Alle Tickettypen</translation>
    </message>
    <message>
        <source>%1 of %2 registrations arrived (%3%)</source>
        <translation>%1 von %2 Registrierten angekommen (%3 %)</translation>
    </message>
    <message>
        <source>No registrations yet</source>
        <translation>Noch keine Registrierungen</translation>
    </message>
    <message>
        <source>Share arrived</source>
        <translation>Anteil angekommen</translation>
    </message>
    <message>
        <source>Quarter hour</source>
        <translation>Viertelstunde</translation>
    </message>
    <message>
        <source>All desks</source>
        <translation>Alle Schalter</translation>
    </message>
    <message>
        <source>%1: %2 an hour</source>
        <translation>%1: %2 pro Stunde</translation>
    </message>
    <message>
        <source>No arrivals in the last quarter hour</source>
        <translation>Keine Ankünfte in der letzten Viertelstunde</translation>
    </message>
    <message>
        <source>Not yet arrived: %1</source>
        <translation>Noch nicht angekommen: %1</translation>
    </message>
    <message>
        <source>Could not export the list to %1: %2</source>
        <translation>Die Liste konnte nicht nach %1 exportiert werden: %2</translation>
    </message>
    <message>
        <source>Exported %1 not yet arrived to %2</source>
        <translation>%1 noch nicht Angekommene nach %2 exportiert</translation>
    </message>
</context>
<context>
    <name>kavrin::app::AuthProvider</name>
    <message>
        <source>Access code is required</source>
        <translation>Bitte geben Sie den Zugangscode ein</translation>
    </message>
    <message>
        <source>Access code must be at least 4 characters</source>
        <translation>Der Zugangscode muss mindestens 4 Zeichen haben</translation>
    </message>
    <message>
        <source>Login failed: invalid access code</source>
        <translation>Anmeldung fehlgeschlagen: ungültiger Zugangscode</translation>
    </message>
</context>
<context>
    <name>kavrin::app::BadgeAppBar</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Kavrin</source>
        <translation>Kavrin</translation>
    </message>
    <message>
        <source>Setup Printer</source>
        <translation>Drucker einrichten</translation>
    </message>
</context>
<context>
    <name>kavrin::app::BadgeCard</name>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Registration Date</source>
        <translation>Registriert am</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Ticket Number</source>
        <translation>Ticketnummer</translation>
    </message>
    <message>
        <source>Event Ticket</source>
        <translation>Veranstaltungsticket</translation>
    </message>
    <message>
        <source>QR code of registration %1</source>
        <translation>QR-Code der Registrierung %1</translation>
    </message>
    <message>
        <source>Scan QR Code for Verification</source>
        <translation>QR-Code zur Prüfung scannen</translation>
    </message>
</context>
<context>
    <name>kavrin::app::BadgeDesignModel</name>
    <message>
        <source>Alexandra Example-Attendee</source>
        <comment>a name on a badge preview</comment>
        <translation>Alexandra Beispiel-Teilnehmerin</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>%1 x %2 %3 · %4 dpi</source>
        <translation>%1 x %2 %3 · %4 dpi</translation>
    </message>
    <message>
        <source>Saved. The next badge prints in this design.</source>
        <translation>Gespeichert. Das nächste Badge wird in diesem Design gedruckt.</translation>
    </message>
    <message>
        <source>The design could not be saved</source>
        <translation>Das Design konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Test badge sent to the printer</source>
        <translation>Testbadge an den Drucker gesendet</translation>
    </message>
    <message>
        <source>The test badge could not be printed</source>
        <translation>Das Testbadge konnte nicht gedruckt werden</translation>
    </message>
    <message>
        <source>Set up a printer first</source>
        <translation>Richten Sie zuerst einen Drucker ein</translation>
    </message>
    <message>
        <source>This file is not a PNG, JPEG or SVG image</source>
        <translation>Diese Datei ist kein PNG-, JPEG- oder SVG-Bild</translation>
    </message>
    <message>
        <source>This image is too large for a logo (at most 20 MB)</source>
        <translation>Dieses Bild ist zu groß für ein Logo (höchstens 20 MB)</translation>
    </message>
    <message>
        <source>This image has too many pixels for a logo</source>
        <translation>Dieses Bild hat zu viele Pixel für ein Logo</translation>
    </message>
    <message>
        <source>This file is not a badge design</source>
        <translation>Diese Datei ist kein Badge-Design</translation>
    </message>
    <message>
        <source>This badge design is from a newer Kavrin</source>
        <translation>Dieses Badge-Design stammt aus einer neueren Kavrin-Version</translation>
    </message>
    <message>
        <source>The logo in this badge design cannot be read</source>
        <translation>Das Logo in diesem Badge-Design kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation>Die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Badge design exported</source>
        <translation>Badge-Design exportiert</translation>
    </message>
    <message>
        <source>The badge design could not be exported</source>
        <translation>Das Badge-Design konnte nicht exportiert werden</translation>
    </message>
    <message>
        <source>Badge design imported. Save to use it.</source>
        <translation>Badge-Design importiert. Speichern, um es zu verwenden.</translation>
    </message>
</context>
<context>
    <name>kavrin::app::BadgeDesignScreen</name>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Ticket type</source>
        <translation>Ticketart</translation>
    </message>
    <message>
        <source>Ticket number</source>
        <translation>Ticketnummer</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Schiefergrau</translation>
    </message>
    <message>
        <source>Choose Logo…</source>
        <translation>Logo wählen …</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Logo entfernen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Print Test Badge</source>
        <translation>Testbadge drucken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Badge Design</source>
        <translation>Badge-Design</translation>
    </message>
    <message>
        <source>How this event&apos;s badges look at every desk: on labels, on sheets and at the kiosk.</source>
        <translation>So sehen die Badges dieser Veranstaltung an jedem Schalter aus: auf Etiketten, auf Bögen und am Kiosk.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigenes</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Etikettengröße</translation>
    </message>
    <message>
        <source>4 x 3 inches</source>
        <translation>4 x 3 Zoll</translation>
    </message>
    <message>
        <source>2 x 1 inches</source>
        <translation>2 x 1 Zoll</translation>
    </message>
    <message>
        <source>9 x 4 inches</source>
        <translation>9 x 4 Zoll</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Eigene Größe</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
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
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>The standard badge: the QR code beside the name, the ticket number and the ticket type, in the size of the printer setup. Choose Custom to design the event&apos;s own.</source>
        <translation>Das Standardbadge: der QR-Code neben Name, Ticketnummer und Ticketart, in der Größe der Druckereinrichtung. Wählen Sie „Eigenes“, um ein Design für die Veranstaltung zu erstellen.</translation>
    </message>
    <message>
        <source>Width x length</source>
        <translation>Breite x Länge</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Bands by ticket type</source>
        <translation>Farbbänder nach Ticketart</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren …</translation>
    </message>
    <message>
        <source>Longest name</source>
        <translation>Längster Name</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> in</source>
        <translation> Zoll</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Size of %1</source>
        <translation>Größe von %1</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <translation>%1 nach oben</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <translation>%1 nach unten</translation>
    </message>
    <message>
        <source>Words on the %1 band</source>
        <translation>Text auf dem Band %1</translation>
    </message>
    <message>
        <source>Colour of the %1 band</source>
        <translation>Farbe des Bands %1</translation>
    </message>
    <message>
        <source>Choose Logo</source>
        <translation>Logo wählen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>Export Badge Design</source>
        <translation>Badge-Design exportieren</translation>
    </message>
    <message>
        <source>Badge designs (*.kavrinbadge)</source>
        <translation>Badge-Designs (*.kavrinbadge)</translation>
    </message>
    <message>
        <source>Import Badge Design</source>
        <translation>Badge-Design importieren</translation>
    </message>
    <message>
        <source>A design for another event</source>
        <translation>Ein Design für eine andere Veranstaltung</translation>
    </message>
    <message>
        <source>This badge design was made for another event. Use its look for this event&apos;s badges?</source>
        <translation>Dieses Badge-Design wurde für eine andere Veranstaltung erstellt. Sein Aussehen für die Badges dieser Veranstaltung verwenden?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Use This Design</source>
        <translation>Dieses Design verwenden</translation>
    </message>
</context>
<context>
    <name>kavrin::app::BadgeDisplayScreen</name>
    <message>
        <source>Badge of %1</source>
        <translation>Badge von %1</translation>
    </message>
</context>
<context>
    <name>kavrin::app::BadgeSizeSection</name>
    <message>
        <source>Select Badge Size</source>
        <translation>Badgegröße wählen</translation>
    </message>
    <message>
        <source>Choose the size of badges to be printed</source>
        <translation>Wählen Sie die Größe der zu druckenden Badges</translation>
    </message>
</context>
<context>
    <name>kavrin::app::CameraSource</name>
    <message>
        <source>No camera was found on this computer.</source>
        <translation>Auf diesem Computer wurde keine Kamera gefunden.</translation>
    </message>
    <message>
        <source>The camera was replaced while it started.</source>
        <translation>Die Kamera wurde beim Starten gewechselt.</translation>
    </message>
    <message>
        <source>The camera did not start.</source>
        <translation>Die Kamera ist nicht gestartet.</translation>
    </message>
</context>
<context>
    <name>kavrin::app::CountryPickerSheet</name>
    <message>
        <source>Choose a country</source>
        <translation>Land wählen</translation>
    </message>
    <message>
        <source>Search country, code or letters</source>
        <translation>Land, Vorwahl oder Kürzel suchen</translation>
    </message>
    <message>
        <source>Search country</source>
        <translation>Land suchen</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Länder</translation>
    </message>
</context>
<context>
    <name>kavrin::app::CustomTextField</name>
    <message>
        <source>Show access code</source>
        <translation>Zugangscode anzeigen</translation>
    </message>
    <message>
        <source>Hide access code</source>
        <translation>Zugangscode verbergen</translation>
    </message>
</context>
<context>
    <name>kavrin::app::DataStatus</name>
    <message>
        <source>Loading registration data...</source>
        <translation>Registrierungen werden geladen …</translation>
    </message>
    <message>
        <source>No registration data available</source>
        <translation>Keine Registrierungen vorhanden</translation>
    </message>
    <message>
        <source>1 registration loaded</source>
        <translation>1 Registrierung geladen</translation>
    </message>
    <message numerus="yes">
        <source>%n registrations loaded</source>
        <translation>
            <numerusform>%n Registrierung geladen</numerusform>
            <numerusform>%n Registrierungen geladen</numerusform>
        </translation>
    </message>
    <message>
        <source>Fetching registrations: %1 of %2</source>
        <translation>Registrierungen werden geladen: %1 von %2</translation>
    </message>
    <message>
        <source>Fetching registrations: %1</source>
        <translation>Registrierungen werden geladen: %1</translation>
    </message>
</context>
<context>
    <name>kavrin::app::DialogActions</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add Member</source>
        <translation>Mitglied hinzufügen</translation>
    </message>
</context>
<context>
    <name>kavrin::app::DialogHeader</name>
    <message>
        <source>Add New Member</source>
        <translation>Neues Mitglied hinzufügen</translation>
    </message>
    <message>
        <source>Enter member details to register</source>
        <translation>Geben Sie die Daten für die Registrierung ein</translation>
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
        <translation>Tickets scannen und Badges drucken</translation>
    </message>
</context>
<context>
    <name>kavrin::app::HomeScreen</name>
    <message>
        <source>Offline · using the local copy from %1</source>
        <translation>Offline · lokale Kopie von %1</translation>
    </message>
    <message>
        <source>Offline · using the local copy</source>
        <translation>Offline · lokale Kopie</translation>
    </message>
    <message>
        <source>Synced at %1</source>
        <translation>Synchronisiert um %1</translation>
    </message>
    <message>
        <source>1 badge printed today</source>
        <translation>Heute 1 Badge gedruckt</translation>
    </message>
    <message numerus="yes">
        <source>%n badges printed today</source>
        <translation>
            <numerusform>Heute %n Badge gedruckt</numerusform>
            <numerusform>Heute %n Badges gedruckt</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Check-ins</source>
        <translation>Check-ins exportieren</translation>
    </message>
    <message>
        <source>Could not export the check-ins to %1: %2</source>
        <translation>Die Check-ins konnten nicht nach %1 exportiert werden: %2</translation>
    </message>
    <message>
        <source>Exported 1 check-in to %1</source>
        <translation>1 Check-in nach %1 exportiert</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n check-ins to %1</source>
        <translation>
            <numerusform>%n Check-in nach %1 exportiert</numerusform>
            <numerusform>%n Check-ins nach %1 exportiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Please wait for registration data to load</source>
        <translation>Bitte warten Sie, bis die Registrierungen geladen sind</translation>
    </message>
    <message>
        <source>Could not sign out for good: the settings could not be saved</source>
        <translation>Abmelden nicht dauerhaft möglich: Die Einstellungen konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Backend not answering · using the local copy from %1</source>
        <translation>Backend antwortet nicht · lokale Kopie von %1</translation>
    </message>
    <message>
        <source>Backend not answering · using the local copy</source>
        <translation>Backend antwortet nicht · lokale Kopie</translation>
    </message>
    <message numerus="yes">
        <source>Hub: %n desks</source>
        <translation>
            <numerusform>Hub: %n Schalter</numerusform>
            <numerusform>Hub: %n Schalter</numerusform>
        </translation>
    </message>
    <message>
        <source>Hub unreachable · sharing when it is back</source>
        <translation>Hub nicht erreichbar · wird geteilt, sobald er zurück ist</translation>
    </message>
    <message>
        <source>The hub refused this desk&apos;s name or password</source>
        <translation>Der Hub hat Namen oder Passwort dieses Schalters abgelehnt</translation>
    </message>
    <message>
        <source>Hub not used: its password only goes over mqtts:// to another machine</source>
        <translation>Hub nicht genutzt: sein Passwort geht nur über mqtts:// an einen anderen Rechner</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %L2 at all desks (%n desks)</source>
        <translation>
            <numerusform>%1 · %L2 an allen Schaltern (%n Schalter)</numerusform>
            <numerusform>%1 · %L2 an allen Schaltern (%n Schalter)</numerusform>
        </translation>
    </message>
    <message>
        <source>Hub: 1 desk</source>
        <translation>Hub: 1 Schalter</translation>
    </message>
    <message>
        <source>Hub not used: TLS could not be set up with %1</source>
        <translation>Hub nicht verwendet: TLS ließ sich mit %1 nicht einrichten</translation>
    </message>
    <message>
        <source>Another desk had this desk&apos;s hub id: this desk took a new one</source>
        <translation>Ein anderer Schalter hatte die Hub-Kennung dieses Schalters: dieser Schalter hat eine neue genommen</translation>
    </message>
    <message>
        <source>Another desk uses this desk&apos;s hub account</source>
        <translation>Ein anderer Schalter verwendet das Hub-Konto dieses Schalters</translation>
    </message>
    <message>
        <source>This desk is called “%1” at the hub</source>
        <translation>Dieser Schalter heißt am Hub „%1“</translation>
    </message>
    <message>
        <source>Hub password sent without encryption</source>
        <translation>Hub-Passwort wird unverschlüsselt gesendet</translation>
    </message>
    <message>
        <source>The saved printer “%1” is no longer there: choose one under Printer</source>
        <translation>Der gespeicherte Drucker „%1“ ist nicht mehr da: unter Drucker einen anderen wählen</translation>
    </message>
    <message>
        <source>Arrivals</source>
        <translation>Ankünfte</translation>
    </message>
    <message>
        <source>The check-ins of this desk alone, or of every desk the hub told of?</source>
        <translation>Nur die Check-ins dieses Schalters oder die aller Schalter, von denen der Hub weiß?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>All desks</source>
        <translation>Alle Schalter</translation>
    </message>
    <message>
        <source>This desk</source>
        <translation>Dieser Schalter</translation>
    </message>
</context>
<context>
    <name>kavrin::app::KioskMessage</name>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
</context>
<context>
    <name>kavrin::app::KioskModel</name>
    <message>
        <source>Set up the printer first: self-service mode prints every badge at once.</source>
        <translation>Richten Sie zuerst den Drucker ein: Die Selbstbedienung druckt jeden Badge sofort.</translation>
    </message>
    <message>
        <source>Load the registrations first: self-service mode finds tickets in them.</source>
        <translation>Laden Sie zuerst die Registrierungen: Die Selbstbedienung sucht die Tickets darin.</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Willkommen!</translation>
    </message>
    <message>
        <source>Welcome, %1!</source>
        <translation>Willkommen, %1!</translation>
    </message>
    <message>
        <source>Your badge is printing</source>
        <translation>Ihr Badge wird gedruckt</translation>
    </message>
    <message>
        <source>This badge was already printed</source>
        <translation>Dieser Badge wurde bereits gedruckt</translation>
    </message>
    <message>
        <source>The printer needs attention</source>
        <translation>Der Drucker braucht Hilfe</translation>
    </message>
    <message>
        <source>We could not find this ticket</source>
        <translation>Wir konnten dieses Ticket nicht finden</translation>
    </message>
    <message>
        <source>Please see the registration desk</source>
        <translation>Bitte wenden Sie sich an den Empfang</translation>
    </message>
    <message>
        <source>Self check-in is closed</source>
        <translation>Der Selbst-Check-in ist geschlossen</translation>
    </message>
    <message>
        <source>Your badge is waiting for you at the desk</source>
        <translation>Ihr Badge liegt am Empfang für Sie bereit</translation>
    </message>
</context>
<context>
    <name>kavrin::app::KioskPinDialog</name>
    <message>
        <source>Self-Service Mode</source>
        <translation>Selbst­bedienung</translation>
    </message>
    <message>
        <source>Attendees scan their own ticket and take their badge. Choose a PIN of 4 to 8 digits: staff need it to leave self-service mode.</source>
        <translation>Gäste scannen ihr Ticket selbst und nehmen ihren Badge mit. Wählen Sie eine PIN mit 4 bis 8 Ziffern: Das Personal braucht sie, um die Selbstbedienung zu beenden.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Leave Self-Service Mode</source>
        <translation>Selbstbedienung beenden</translation>
    </message>
    <message>
        <source>Enter the PIN chosen when self-service mode began.</source>
        <translation>Geben Sie die PIN ein, die beim Start der Selbstbedienung gewählt wurde.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>PIN again</source>
        <translation>PIN wiederholen</translation>
    </message>
    <message>
        <source>The PIN must be 4 to 8 digits.</source>
        <translation>Die PIN muss 4 bis 8 Ziffern haben.</translation>
    </message>
    <message>
        <source>The two PINs are not the same.</source>
        <translation>Die beiden PINs stimmen nicht überein.</translation>
    </message>
    <message>
        <source>That PIN is not right.</source>
        <translation>Diese PIN ist nicht richtig.</translation>
    </message>
    <message>
        <source>Too many wrong PINs. Try again in a minute.</source>
        <translation>Zu viele falsche PINs. Versuchen Sie es in einer Minute erneut.</translation>
    </message>
    <message numerus="yes">
        <source>Too many wrong PINs. Try again in %n minutes.</source>
        <translation>
            <numerusform>Zu viele falsche PINs. Versuchen Sie es in %n Minute erneut.</numerusform>
            <numerusform>Zu viele falsche PINs. Versuchen Sie es in %n Minuten erneut.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavrin::app::KioskScreen</name>
    <message>
        <source>Self check-in</source>
        <translation>Selbst-Check-in</translation>
    </message>
    <message>
        <source>Leave self-service mode</source>
        <translation>Selbstbedienung beenden</translation>
    </message>
    <message>
        <source>Scan your ticket</source>
        <translation>Scannen Sie Ihr Ticket</translation>
    </message>
    <message>
        <source>Hold the QR code inside the frame</source>
        <translation>Halten Sie den QR-Code in den Rahmen</translation>
    </message>
    <message>
        <source>Hold your ticket&apos;s QR code under the scanner</source>
        <translation>Halten Sie den QR-Code Ihres Tickets unter den Scanner</translation>
    </message>
    <message>
        <source>Hold your ticket&apos;s QR code up to the camera</source>
        <translation>Halten Sie den QR-Code Ihres Tickets vor die Kamera</translation>
    </message>
</context>
<context>
    <name>kavrin::app::LabelPreview</name>
    <message>
        <source>Label Preview</source>
        <translation>Etikettvorschau</translation>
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
        <translation>Willkommen zurück</translation>
    </message>
    <message>
        <source>Sign in to Kavrin</source>
        <translation>Bei Kavrin anmelden</translation>
    </message>
</context>
<context>
    <name>kavrin::app::LoginScreen</name>
    <message>
        <source>Access Code</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <source>Enter your access code</source>
        <translation>Zugangscode eingeben</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>kavrin::app::LogoutDialog</name>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Are you sure you want to logout?</source>
        <translation>Möchten Sie sich wirklich abmelden?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>kavrin::app::MainActionButtons</name>
    <message>
        <source>Scan Ticket</source>
        <translation>Ticket scannen</translation>
    </message>
    <message>
        <source>Quick QR scanning</source>
        <translation>Schnell per QR-Code</translation>
    </message>
    <message>
        <source>Search Tickets</source>
        <translation>Tickets suchen</translation>
    </message>
    <message>
        <source>Find tickets</source>
        <translation>Tickets finden</translation>
    </message>
</context>
<context>
    <name>kavrin::app::ManualEntryDialog</name>
    <message>
        <source>Enter Ticket ID</source>
        <translation>Ticket-ID eingeben</translation>
    </message>
    <message>
        <source>Please enter the ticket ID manually:</source>
        <translation>Bitte geben Sie die Ticket-ID von Hand ein:</translation>
    </message>
    <message>
        <source>Ticket ID</source>
        <translation>Ticket-ID</translation>
    </message>
    <message>
        <source>Enter ticket ID here...</source>
        <translation>Ticket-ID hier eingeben …</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>kavrin::app::MyApp</name>
    <message>
        <source>Kavrin could not start</source>
        <translation>Kavrin konnte nicht starten</translation>
    </message>
    <message>
        <source>Printed, but the print log could not be written</source>
        <translation>Gedruckt, aber das Druckprotokoll konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Badge design from %1, %2</source>
        <translation>Badge-Design von %1, %2</translation>
    </message>
</context>
<context>
    <name>kavrin::app::OverlayDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PhoneInputRow</name>
    <message>
        <source>Mobile Number</source>
        <translation>Mobilnummer</translation>
    </message>
    <message>
        <source>Enter mobile number</source>
        <translation>Mobilnummer eingeben</translation>
    </message>
    <message>
        <source>Country code %1</source>
        <translation>Ländervorwahl %1</translation>
    </message>
    <message>
        <source>Choose the telephone country</source>
        <translation>Land der Telefonnummer wählen</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrintBadgesModel</name>
    <message>
        <source>No badges</source>
        <translation>Keine Badges</translation>
    </message>
    <message>
        <source>1 badge</source>
        <translation>1 Badge</translation>
    </message>
    <message numerus="yes">
        <source>%Ln badges</source>
        <translation>
            <numerusform>%Ln Badge</numerusform>
            <numerusform>%Ln Badges</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <comment>seconds left</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes left</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>No printer is set up: the batch prints on the setup&apos;s printer, in its label size.</source>
        <translation>Kein Drucker eingerichtet: Die Badges werden auf dem eingerichteten Drucker in dessen Etikettengröße gedruckt.</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>On %1 sheets · 1 badge per sheet</source>
        <translation>Auf %1-Bogen · 1 Badge pro Bogen</translation>
    </message>
    <message>
        <source>On %1 sheets · %2 badges per sheet</source>
        <translation>Auf %1-Bogen · %2 Badges pro Bogen</translation>
    </message>
    <message>
        <source>One badge per page</source>
        <translation>Ein Badge pro Seite</translation>
    </message>
    <message>
        <source>Preparing the batch…</source>
        <translation>Druck wird vorbereitet …</translation>
    </message>
    <message>
        <source>Printing %1 of %2 · about %3 left</source>
        <translation>Drucke %1 von %2 · noch etwa %3</translation>
    </message>
    <message>
        <source>Printing %1 of %2</source>
        <translation>Drucke %1 von %2</translation>
    </message>
    <message>
        <source>Paused at %1 of %2 · printing goes on when the printer is back</source>
        <translation>Angehalten bei %1 von %2 · geht weiter, sobald der Drucker wieder druckt</translation>
    </message>
    <message>
        <source>%1 of %2 badges printed · %3 did not come out: choose “Not yet printed” to print them again</source>
        <translation>%1 von %2 Badges gedruckt · %3 kamen nicht heraus: Wählen Sie „Noch nicht gedruckt“, um sie erneut zu drucken</translation>
    </message>
    <message>
        <source>All %1 badges printed</source>
        <translation>Alle %1 Badges gedruckt</translation>
    </message>
    <message>
        <source>Cancelled at %1 of %2 · %3 badges already at the printer will still print</source>
        <translation>Abgebrochen bei %1 von %2 · %3 Badges sind schon beim Drucker und werden noch gedruckt</translation>
    </message>
    <message>
        <source>Cancelled at %1 of %2</source>
        <translation>Abgebrochen bei %1 von %2</translation>
    </message>
    <message>
        <source>The printer did not take the badges · %1 of %2 were sent</source>
        <translation>Der Drucker hat die Badges nicht angenommen · %1 von %2 wurden gesendet</translation>
    </message>
    <message>
        <source>Stopped: the desk was signed out · %1 of %2 were sent</source>
        <translation>Gestoppt: Der Schalter wurde abgemeldet · %1 von %2 wurden gesendet</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrintBadgesScreen</name>
    <message>
        <source>Start Printing</source>
        <translation>Druck starten</translation>
    </message>
    <message>
        <source>Setup Printer</source>
        <translation>Drucker einrichten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print Badges</source>
        <translation>Badges drucken</translation>
    </message>
    <message>
        <source>Which badges</source>
        <translation>Welche Badges</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Nach Name</translation>
    </message>
    <message>
        <source>By ticket number</source>
        <translation>Nach Ticketnummer</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Gedruckt</translation>
    </message>
    <message>
        <source>Print the badges before the doors open, in the order you lay them out.</source>
        <translation>Drucken Sie die Badges vor dem Einlass, in der Reihenfolge, in der Sie sie auslegen.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Not yet printed</source>
        <translation>Noch nicht gedruckt</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrintButtons</name>
    <message>
        <source>Print Badge</source>
        <translation>Badge drucken</translation>
    </message>
    <message>
        <source>Print complete badge with all details</source>
        <translation>Badge mit allen Angaben</translation>
    </message>
    <message>
        <source>Print QR Only</source>
        <translation>Nur QR-Code drucken</translation>
    </message>
    <message>
        <source>Print just the QR code</source>
        <translation>Nur den QR-Code drucken</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print and manage badge settings</source>
        <translation>Badges drucken und einstellen</translation>
    </message>
    <message>
        <source>Label Preview</source>
        <translation>Etikettvorschau</translation>
    </message>
    <message>
        <source>Printed at %1</source>
        <translation>Gedruckt um %1</translation>
    </message>
    <message>
        <source>Printed %1 times, last at %2</source>
        <translation>%1-mal gedruckt, zuletzt um %2</translation>
    </message>
    <message>
        <source>Please setup a printer first</source>
        <translation>Bitte richten Sie zuerst einen Drucker ein</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Wird gedruckt…</translation>
    </message>
    <message>
        <source>%1 · desk %2</source>
        <translation>%1 · Schalter %2</translation>
    </message>
    <message>
        <source>Sent to the printer at %1 · not confirmed</source>
        <translation>Um %1 an den Drucker geschickt · nicht bestätigt</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterProblemBar</name>
    <message>
        <source>out of labels</source>
        <translation>keine Etiketten mehr</translation>
    </message>
    <message>
        <source>label jam</source>
        <translation>Etikettenstau</translation>
    </message>
    <message>
        <source>cover open</source>
        <translation>Abdeckung offen</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>offline</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausiert</translation>
    </message>
    <message>
        <source>Cancel Waiting Badges</source>
        <translation>Wartende Badges abbrechen</translation>
    </message>
    <message>
        <source>Resume Printer</source>
        <translation>Drucker fortsetzen</translation>
    </message>
    <message>
        <source>1 badge waiting</source>
        <translation>1 Badge wartet</translation>
    </message>
    <message numerus="yes">
        <source>%n badges waiting</source>
        <translation>
            <numerusform>%n Badge wartet</numerusform>
            <numerusform>%n Badges warten</numerusform>
        </translation>
    </message>
    <message>
        <source>Printer not responding · %1</source>
        <translation>Drucker antwortet nicht · %1</translation>
    </message>
    <message>
        <source>Printer stopped · %1</source>
        <translation>Drucker angehalten · %1</translation>
    </message>
    <message>
        <source>Printer stopped: %1 · %2</source>
        <extracomment>&quot;Printer stopped: out of labels · 2 badges waiting&quot;</extracomment>
        <translation>Drucker angehalten: %1 · %2</translation>
    </message>
    <message>
        <source>Ask an administrator to resume the printer %1</source>
        <translation>Bitten Sie einen Administrator, den Drucker %1 fortzusetzen</translation>
    </message>
    <message>
        <source>Release Job</source>
        <translation>Auftrag freigeben</translation>
    </message>
    <message>
        <source>Print job held at the printer queue · %1</source>
        <translation>Druckauftrag in der Druckerwarteschlange angehalten · %1</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterSelectionSection</name>
    <message>
        <source>Select Default Printer</source>
        <translation>Standarddrucker wählen</translation>
    </message>
    <message>
        <source>Choose a printer</source>
        <translation>Drucker wählen</translation>
    </message>
    <message>
        <source>No Printers Found</source>
        <translation>Keine Drucker gefunden</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>%1 · Label printer (ZPL)</source>
        <translation>%1 · Etikettendrucker (ZPL)</translation>
    </message>
    <message>
        <source>%1 · Printer with driver</source>
        <translation>%1 · Drucker mit Treiber</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterSetupDialog</name>
    <message>
        <source>Setup Printer</source>
        <translation>Drucker einrichten</translation>
    </message>
    <message>
        <source>Configure your default printer for badge printing</source>
        <translation>Richten Sie den Standarddrucker für Badges ein</translation>
    </message>
    <message>
        <source>Initializing Zebra printer service...</source>
        <translation>Zebra-Druckdienst wird gestartet …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Save Setup</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print Test Label</source>
        <translation>Testetikett drucken</translation>
    </message>
    <message>
        <source>Prints a label naming the queue, the size and the time</source>
        <translation>Druckt ein Etikett mit Warteschlange, Größe und Uhrzeit</translation>
    </message>
    <message>
        <source>Badge Design</source>
        <translation>Badge-Design</translation>
    </message>
    <message>
        <source>The logo, the fields and a band for each ticket type</source>
        <translation>Logo, Felder und ein Farbband für jede Ticketart</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterSetupGuide</name>
    <message>
        <source>Printer Setup Guide</source>
        <translation>Anleitung zur Druckereinrichtung</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Go to Settings &gt; Printers &amp; Scanners.</source>
        <translation>Öffnen Sie Einstellungen &gt; Drucker &amp; Scanner.</translation>
    </message>
    <message>
        <source>Add a Printer</source>
        <translation>Drucker hinzufügen</translation>
    </message>
    <message>
        <source>Click on the Add Printer / Scanner button.</source>
        <translation>Klicken Sie auf „Drucker/Scanner hinzufügen“.</translation>
    </message>
    <message>
        <source>• Select your USB-connected printer from the list.</source>
        <translation>• Wählen Sie Ihren per USB angeschlossenen Drucker aus der Liste.</translation>
    </message>
    <message>
        <source>• Click Add Printer to complete the setup.</source>
        <translation>• Klicken Sie auf „Drucker hinzufügen“, um die Einrichtung abzuschließen.</translation>
    </message>
    <message>
        <source>Restart the App</source>
        <translation>App neu starten</translation>
    </message>
    <message>
        <source>Close the app and reopen it to ensure the printer is detected and ready to use.</source>
        <translation>Schließen und öffnen Sie die App, damit der Drucker erkannt wird und bereit ist.</translation>
    </message>
    <message>
        <source>Open CUPS</source>
        <translation>CUPS öffnen</translation>
    </message>
    <message>
        <source>Open http://localhost:631 in a browser, or the desktop&apos;s printer settings.</source>
        <translation>Öffnen Sie http://localhost:631 im Browser oder die Druckereinstellungen des Desktops.</translation>
    </message>
    <message>
        <source>Choose Administration &gt; Add Printer, then the printer.</source>
        <translation>Wählen Sie Verwaltung &gt; Drucker hinzufügen, dann den Drucker.</translation>
    </message>
    <message>
        <source>• For a label printer, choose the make “Raw”: badges go to it as ZPL.</source>
        <translation>• Für einen Etikettendrucker die Marke „Raw“ wählen: Badges gehen als ZPL an ihn.</translation>
    </message>
    <message>
        <source>• Or, as root: lpadmin -p Zebra -E -v usb://… -m raw</source>
        <translation>• Oder als root: lpadmin -p Zebra -E -v usb://… -m raw</translation>
    </message>
    <message>
        <source>Refresh the List</source>
        <translation>Liste aktualisieren</translation>
    </message>
    <message>
        <source>Press Refresh here: the new queue shows without a restart.</source>
        <translation>Drücken Sie hier „Aktualisieren“: die neue Warteschlange erscheint ohne Neustart.</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterSetupModel</name>
    <message>
        <source>Error initializing Zebra printer: %1</source>
        <translation>Fehler beim Starten des Zebra-Druckers: %1</translation>
    </message>
    <message>
        <source>Please select a printer first</source>
        <translation>Bitte wählen Sie zuerst einen Drucker</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Verbunden mit %1</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Verbindung mit %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Error connecting to printer: %1</source>
        <translation>Fehler beim Verbinden mit dem Drucker: %1</translation>
    </message>
    <message>
        <source>Please select a badge size</source>
        <translation>Bitte wählen Sie eine Badgegröße</translation>
    </message>
    <message>
        <source>Printer setup saved successfully!</source>
        <translation>Druckereinrichtung gespeichert!</translation>
    </message>
    <message>
        <source>Error saving printer setup: %1</source>
        <translation>Fehler beim Speichern der Druckereinrichtung: %1</translation>
    </message>
    <message>
        <source>Sending a test label to “%1”…</source>
        <translation>Testetikett wird an „%1“ gesendet …</translation>
    </message>
    <message>
        <source>Test label sent to “%1” · waiting for the printer</source>
        <translation>Testetikett an „%1“ gesendet · wartet auf den Drucker</translation>
    </message>
    <message>
        <source>The queue “%1” is stopped: the test label waits until it is resumed</source>
        <translation>Die Warteschlange „%1“ ist angehalten: Das Testetikett wartet, bis sie fortgesetzt wird</translation>
    </message>
    <message>
        <source>The queue “%1” holds the test label back</source>
        <translation>Die Warteschlange „%1“ hält das Testetikett zurück</translation>
    </message>
    <message>
        <source>Test label printed on “%1”: check that it fits the labels in the printer</source>
        <translation>Testetikett auf „%1“ gedruckt: Prüfen Sie, ob es zu den Etiketten im Drucker passt</translation>
    </message>
    <message>
        <source>The test label did not print on “%1”</source>
        <translation>Das Testetikett wurde auf „%1“ nicht gedruckt</translation>
    </message>
    <message>
        <source>“%1” has not printed the test label yet: check the printer</source>
        <translation>„%1“ hat das Testetikett noch nicht gedruckt: Prüfen Sie den Drucker</translation>
    </message>
    <message>
        <source>Test Label</source>
        <translation>Testetikett</translation>
    </message>
    <message>
        <source>Kavrin test label</source>
        <translation>Kavrin-Testetikett</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterStatusBox</name>
    <message>
        <source>Printer Status</source>
        <translation>Druckerstatus</translation>
    </message>
    <message>
        <source>Your printer is connected and ready to print badges</source>
        <translation>Ihr Drucker ist verbunden und bereit für Badges</translation>
    </message>
    <message>
        <source>Please setup your printer to enable printing functionality</source>
        <translation>Bitte richten Sie Ihren Drucker ein, um drucken zu können</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterStatusSection</name>
    <message>
        <source>Printer Status</source>
        <translation>Druckerstatus</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Connected</source>
        <comment>a printer&apos;s state</comment>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
</context>
<context>
    <name>kavrin::app::QROnlyPrintModel</name>
    <message>
        <source>Please select a printer first or setup a default printer</source>
        <translation>Bitte wählen Sie einen Drucker oder richten Sie einen Standarddrucker ein</translation>
    </message>
    <message>
        <source>Failed to connect to printer: %1</source>
        <translation>Verbindung mit dem Drucker fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>QR code printed successfully!</source>
        <translation>QR-Code gedruckt!</translation>
    </message>
    <message>
        <source>Failed to print QR code</source>
        <translation>QR-Code konnte nicht gedruckt werden</translation>
    </message>
    <message>
        <source>Error printing QR code: %1</source>
        <translation>Fehler beim Drucken des QR-Codes: %1</translation>
    </message>
</context>
<context>
    <name>kavrin::app::QROnlyPrinterDialog</name>
    <message>
        <source>Print QR Code Only</source>
        <translation>Nur QR-Code drucken</translation>
    </message>
    <message>
        <source>Initializing Zebra printer service...</source>
        <translation>Zebra-Druckdienst wird gestartet …</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Printer Status:</source>
        <translation>Druckerstatus:</translation>
    </message>
    <message>
        <source>QR Code Preview:</source>
        <translation>QR-Code-Vorschau:</translation>
    </message>
    <message>
        <source>Registration ID: %1</source>
        <translation>Registrierungs-ID: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>QR Code will contain only the registration ID</source>
        <translation>Der QR-Code enthält nur die Registrierungs-ID</translation>
    </message>
    <message>
        <source>2 x 2 inches</source>
        <translation>2 × 2 Zoll</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print QR Code</source>
        <translation>QR-Code drucken</translation>
    </message>
    <message>
        <source>Printer: %1</source>
        <translation>Drucker: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Connection unknown</source>
        <translation>Verbindung unbekannt</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>No printers found.</source>
        <translation>Keine Drucker gefunden.</translation>
    </message>
</context>
<context>
    <name>kavrin::app::QRScannerModel</name>
    <message>
        <source>Badge printed</source>
        <translation>Badge gedruckt</translation>
    </message>
    <message>
        <source>Invalid QR Code</source>
        <translation>Ungültiger QR-Code</translation>
    </message>
    <message>
        <source>No Data Available</source>
        <translation>Keine Daten vorhanden</translation>
    </message>
    <message>
        <source>Ticket Not Found</source>
        <translation>Ticket nicht gefunden</translation>
    </message>
    <message>
        <source>Badge Already Printed</source>
        <translation>Badge bereits gedruckt</translation>
    </message>
    <message>
        <source>No printer setup</source>
        <translation>Kein Drucker eingerichtet</translation>
    </message>
    <message>
        <source>Failed to print badge</source>
        <translation>Badge konnte nicht gedruckt werden</translation>
    </message>
    <message>
        <source>The scanned QR code does not contain a valid ticket ID.</source>
        <translation>Der gescannte QR-Code enthält keine gültige Ticket-ID.</translation>
    </message>
    <message>
        <source>Registration data is not loaded. Please try again.</source>
        <translation>Die Registrierungen sind nicht geladen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>No registration found for ticket ID: %1</source>
        <translation>Keine Registrierung für die Ticket-ID %1 gefunden</translation>
    </message>
    <message>
        <source>%1&apos;s badge was printed at %2.</source>
        <translation>Der Badge von %1 wurde um %2 gedruckt.</translation>
    </message>
    <message>
        <source>This attendee</source>
        <translation>dieser Person</translation>
    </message>
    <message>
        <source>Badge Not Printed Yet</source>
        <translation>Badge noch nicht gedruckt</translation>
    </message>
    <message>
        <source>The waiting badge could not be cancelled, so it was not printed again.</source>
        <translation>Der wartende Badge konnte nicht abgebrochen werden und wurde deshalb nicht erneut gedruckt.</translation>
    </message>
    <message>
        <source>Badge not out yet</source>
        <translation>Noch nicht gedruckt</translation>
    </message>
    <message>
        <source>%1&apos;s badge was sent to the printer at %2 but has not come out.</source>
        <translation>Der Badge von %1 wurde um %2 an den Drucker geschickt, ist aber noch nicht herausgekommen.</translation>
    </message>
    <message>
        <source>%1&apos;s badge was printed at desk %2 at %3.</source>
        <translation>Der Badge von %1 wurde an Schalter %2 um %3 gedruckt.</translation>
    </message>
    <message>
        <source>The batch&apos;s badge is still coming</source>
        <translation>Der Badge aus dem Stapeldruck kommt noch</translation>
    </message>
    <message>
        <source>Sent to the printer</source>
        <translation>An den Drucker geschickt</translation>
    </message>
    <message>
        <source>Did not print</source>
        <translation>Nicht gedruckt</translation>
    </message>
    <message>
        <source>%1&apos;s badge was sent to the printer at %2 and most likely came out, but the printer did not confirm it.</source>
        <translation>Der Badge von %1 wurde um %2 an den Drucker geschickt und ist wohl herausgekommen, aber der Drucker hat es nicht bestätigt.</translation>
    </message>
    <message>
        <source>%1&apos;s badge was sent to the printer at desk %2 at %3 and has not come out yet.</source>
        <translation>Der Badge von %1 wurde an Schalter %2 um %3 an den Drucker geschickt und ist noch nicht herausgekommen.</translation>
    </message>
    <message>
        <source>Badge printed in advance · hand it over</source>
        <translation>Badge vorab gedruckt · bitte aushändigen</translation>
    </message>
    <message>
        <source>Badge printed in advance</source>
        <translation>Badge vorab gedruckt</translation>
    </message>
</context>
<context>
    <name>kavrin::app::QRScannerScreen</name>
    <message>
        <source>Scan Ticket QR Code</source>
        <translation>Ticket-QR-Code scannen</translation>
    </message>
    <message>
        <source>A handheld scanner works here too: scan a ticket at any time.</source>
        <translation>Ein Handscanner funktioniert hier auch: Scannen Sie jederzeit ein Ticket.</translation>
    </message>
    <message>
        <source>Camera Not Available</source>
        <translation>Kamera nicht verfügbar</translation>
    </message>
    <message>
        <source>Retry Camera</source>
        <translation>Kamera erneut versuchen</translation>
    </message>
    <message>
        <source>Enter Ticket ID Manually</source>
        <translation>Ticket-ID von Hand eingeben</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Recent scans</source>
        <translation>Letzte Scans</translation>
    </message>
    <message>
        <source>Camera Error</source>
        <translation>Kamerafehler</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Checking camera permissions...</source>
        <translation>Kamerazugriff wird geprüft …</translation>
    </message>
    <message>
        <source>Unable to access camera. Please check camera permissions or try again.</source>
        <translation>Kein Zugriff auf die Kamera. Bitte prüfen Sie die Berechtigungen oder versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Initializing camera...</source>
        <translation>Kamera wird gestartet …</translation>
    </message>
    <message>
        <source>Unknown camera error</source>
        <translation>Unbekannter Kamerafehler</translation>
    </message>
    <message>
        <source>Processing... Please wait 3 seconds</source>
        <translation>Wird verarbeitet … Bitte 3 Sekunden warten</translation>
    </message>
    <message>
        <source>Position the QR code within the frame</source>
        <translation>Halten Sie den QR-Code in den Rahmen</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Print Again</source>
        <translation>Erneut drucken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>kavrin::app::RecentScans</name>
    <message>
        <source>Recent scans</source>
        <translation>Letzte Scans</translation>
    </message>
</context>
<context>
    <name>kavrin::app::RegistrationStore</name>
    <message>
        <source>Could not save the registrations for offline use</source>
        <translation>Die Registrierungen konnten nicht für die Offline-Nutzung gespeichert werden</translation>
    </message>
</context>
<context>
    <name>kavrin::app::RegistrationSync</name>
    <message>
        <source>The backend&apos;s answer could not be read</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>kavrin::app::ScanResultPanel</name>
    <message>
        <source>Ready to scan</source>
        <translation>Bereit zum Scannen</translation>
    </message>
    <message>
        <source>Whose badge is printing shows here.</source>
        <translation>Hier sehen Sie, wessen Badge gedruckt wird.</translation>
    </message>
    <message>
        <source>Last scan</source>
        <translation>Letzter Scan</translation>
    </message>
    <message>
        <source>No registration has this ticket ID.</source>
        <translation>Keine Registrierung hat diese Ticket-ID.</translation>
    </message>
    <message>
        <source>The code holds no ticket ID.</source>
        <translation>Der Code enthält keine Ticket-ID.</translation>
    </message>
    <message>
        <source>Registration data is not loaded.</source>
        <translation>Die Registrierungen sind nicht geladen.</translation>
    </message>
    <message>
        <source>Last scan: %1</source>
        <translation>Letzter Scan: %1</translation>
    </message>
</context>
<context>
    <name>kavrin::app::ScannerAppBar</name>
    <message>
        <source>Torch</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Switch Camera</source>
        <translation>Kamera wechseln</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Setup Printer</source>
        <translation>Drucker einrichten</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Scan Ticket QR Code</source>
        <translation>Ticket-QR-Code scannen</translation>
    </message>
    <message>
        <source>Turn Torch Off</source>
        <translation>Licht ausschalten</translation>
    </message>
    <message>
        <source>Turn Torch On</source>
        <translation>Licht einschalten</translation>
    </message>
    <message>
        <source>Use Rear Camera</source>
        <translation>Rückkamera verwenden</translation>
    </message>
    <message>
        <source>Use Front Camera</source>
        <translation>Frontkamera verwenden</translation>
    </message>
</context>
<context>
    <name>kavrin::app::SecondaryActions</name>
    <message>
        <source>Sync</source>
        <translation>Abgleichen</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Add Member</source>
        <translation>Mitglied hinzufügen</translation>
    </message>
    <message>
        <source>Export Check-ins</source>
        <translation>Check-ins exportieren</translation>
    </message>
    <message>
        <source>Self-Service Mode</source>
        <translation>Selbst­bedienung</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Print Badges</source>
        <translation>Badges drucken</translation>
    </message>
</context>
<context>
    <name>kavrin::app::SnackBarHost</name>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>%1 Badges drucken?</translation>
    </message>
    <message>
        <source>They go to %1 a few dozen at a time. Cancel stops the batch between them.</source>
        <translation>Sie gehen zu einigen Dutzend auf einmal an %1. „Abbrechen“ stoppt den Druck dazwischen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start Printing</source>
        <translation>Druck starten</translation>
    </message>
</context>
<context>
    <name>kavrin::app::TicketDropdown</name>
    <message>
        <source>Ticket</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <source>Untitled ticket</source>
        <translation>Ticket ohne Namen</translation>
    </message>
    <message>
        <source>Loading tickets...</source>
        <translation>Tickets werden geladen …</translation>
    </message>
    <message>
        <source>Select ticket</source>
        <translation>Ticket wählen</translation>
    </message>
</context>
<context>
    <name>kavrin::app::TicketSearchModel</name>
    <message>
        <source>Unknown Name</source>
        <translation>Unbekannter Name</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Gedruckt %1</translation>
    </message>
    <message>
        <source>Printed %1 · desk %2</source>
        <translation>Gedruckt %1 · Schalter %2</translation>
    </message>
</context>
<context>
    <name>kavrin::app::TicketSearchScreen</name>
    <message>
        <source>Search Tickets</source>
        <translation>Tickets suchen</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Search by name, phone, or ticket number...</source>
        <translation>Nach Name, Telefon oder Ticketnummer suchen …</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Loading registration data...</source>
        <translation>Registrierungen werden geladen …</translation>
    </message>
    <message>
        <source>No registration data available</source>
        <translation>Keine Registrierungen vorhanden</translation>
    </message>
    <message>
        <source>Please ensure data is loaded before searching</source>
        <translation>Bitte laden Sie zuerst die Registrierungen</translation>
    </message>
    <message>
        <source>Enter search terms to find tickets</source>
        <translation>Geben Sie einen Suchbegriff ein</translation>
    </message>
    <message>
        <source>Search by name, phone, or ticket number</source>
        <translation>Nach Name, Telefon oder Ticketnummer</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft …</translation>
    </message>
    <message>
        <source>1 result found</source>
        <translation>1 Ergebnis gefunden</translation>
    </message>
    <message numerus="yes">
        <source>%n results found</source>
        <translation>
            <numerusform>%n Ergebnis gefunden</numerusform>
            <numerusform>%n Ergebnisse gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>No results found for &quot;%1&quot;</source>
        <translation>Keine Ergebnisse für „%1“</translation>
    </message>
    <message>
        <source>Try different search terms</source>
        <translation>Versuchen Sie andere Suchbegriffe</translation>
    </message>
</context>
<context>
    <name>kavrin::app::TicketUnderScanner</name>
    <message>
        <source>A ticket held under the scanner</source>
        <translation>Ein Ticket unter dem Scanner</translation>
    </message>
</context>
</TS>
