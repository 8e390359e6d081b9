<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AppFormHelpers</name>
    <message>
        <source>Please enter full name</source>
        <translation>Introduzca el nombre completo</translation>
    </message>
    <message>
        <source>Name must be at least 2 characters</source>
        <translation>El nombre debe tener al menos 2 caracteres</translation>
    </message>
    <message>
        <source>Please enter email address</source>
        <translation>Introduzca el correo electrónico</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>Introduzca un correo electrónico válido</translation>
    </message>
    <message>
        <source>Please enter mobile number</source>
        <translation>Introduzca el número de móvil</translation>
    </message>
    <message>
        <source>Mobile number must be at least 8 digits</source>
        <translation>El número de móvil debe tener al menos 8 dígitos</translation>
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
        <translation>Archivos CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>BadgeLayout</name>
    <message>
        <source>3 x 1.5 inches</source>
        <translation>3 × 1,5 pulgadas</translation>
    </message>
    <message>
        <source>2 x 1 inches</source>
        <translation>2 × 1 pulgadas</translation>
    </message>
    <message>
        <source>9 x 4 inches</source>
        <translation>9 × 4 pulgadas</translation>
    </message>
    <message>
        <source>%1 · prints %2 x %3 inches</source>
        <translation>%1 · imprime %2 × %3 pulgadas</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>Bad request</source>
        <translation>Solicitud no válida</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>No autorizado</translation>
    </message>
    <message>
        <source>Forbidden</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Internal server error</source>
        <translation>Error interno del servidor</translation>
    </message>
    <message>
        <source>An error occurred</source>
        <translation>Se ha producido un error</translation>
    </message>
    <message>
        <source>Request cancelled</source>
        <translation>Solicitud cancelada</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Sin conexión a Internet</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Se agotó el tiempo de conexión</translation>
    </message>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Se ha producido un error inesperado</translation>
    </message>
    <message>
        <source>The backend address must use https://</source>
        <translation>La dirección del servidor debe usar https://</translation>
    </message>
    <message>
        <source>Cannot reach server: %1</source>
        <translation>No se puede conectar con el servidor: %1</translation>
    </message>
    <message>
        <source>The backend sent an answer too large to read</source>
        <translation>La respuesta del servidor es demasiado grande para leerla</translation>
    </message>
    <message>
        <source>%1 - Login Failed</source>
        <translation>%1 – Error al iniciar sesión</translation>
    </message>
    <message>
        <source>status code: %1, - Bad Gateway</source>
        <translation>código de estado: %1 – Bad Gateway</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Algo salió mal.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>statusCode: %1</source>
        <translation>Código de estado: %1</translation>
    </message>
    <message>
        <source>The backend redirected to another address</source>
        <translation>El servidor redirigió a otra dirección</translation>
    </message>
</context>
<context>
    <name>KavrinService</name>
    <message>
        <source>Badge printed successfully!</source>
        <translation>¡Acreditación impresa!</translation>
    </message>
    <message>
        <source>No printer setup. Please setup a default printer first.</source>
        <translation>No hay impresora configurada. Configure primero una impresora predeterminada.</translation>
    </message>
    <message>
        <source>Failed to print badge</source>
        <translation>No se pudo imprimir la acreditación</translation>
    </message>
    <message>
        <source>Event Ticket</source>
        <comment>printed on a badge whose ticket has no title</comment>
        <translation>Entrada</translation>
    </message>
</context>
<context>
    <name>PrinterAdvice</name>
    <message>
        <source>Ensure your printer is added in System Settings &gt; Printers &amp; Scanners.</source>
        <translation>Asegúrese de que la impresora esté añadida en Ajustes del Sistema &gt; Impresoras y escáneres.</translation>
    </message>
    <message>
        <source>Ensure your printer is added as a CUPS queue: on its web page (http://localhost:631) or with lpadmin.</source>
        <translation>Asegúrese de que la impresora esté añadida como cola de CUPS: en su página web (http://localhost:631) o con lpadmin.</translation>
    </message>
</context>
<context>
    <name>TimeText</name>
    <message>
        <source>%1 on %2</source>
        <extracomment>a print&apos;s time on another day: &quot;14:05 on 5 Mar&quot;</extracomment>
        <translation>%1 del %2</translation>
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
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>kavrin::app::AddMemberDialog</name>
    <message>
        <source>Add New Member</source>
        <translation>Añadir participante</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nombre completo</translation>
    </message>
    <message>
        <source>Enter full name</source>
        <translation>Introduzca el nombre completo</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Enter email address</source>
        <translation>Introduzca el correo electrónico</translation>
    </message>
</context>
<context>
    <name>kavrin::app::AddTicketRegistrationProvider</name>
    <message>
        <source>%1 was added</source>
        <translation>Se añadió a %1</translation>
    </message>
</context>
<context>
    <name>kavrin::app::ArrivalsScreen</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Ticket type</source>
        <translation>Tipo de entrada</translation>
    </message>
    <message>
        <source>Ticket number</source>
        <translation>Número de entrada</translation>
    </message>
    <message>
        <source>No ticket type</source>
        <translation>Sin tipo de entrada</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Arrivals</source>
        <translation>Llegadas</translation>
    </message>
    <message>
        <source>Arrivals per quarter hour, stacked by desk</source>
        <translation>Llegadas por cuarto de hora, apiladas por mostrador</translation>
    </message>
    <message>
        <source>Arrivals per quarter hour</source>
        <translation>Llegadas por cuarto de hora</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Arrived by ticket type</source>
        <translation>Llegadas por tipo de entrada</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Llegados</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registrados</translation>
    </message>
    <message>
        <source>Not yet arrived</source>
        <translation>Aún no han llegado</translation>
    </message>
    <message>
        <source>Export the list of those not yet arrived as CSV</source>
        <translation>Exportar como CSV la lista de quienes aún no han llegado</translation>
    </message>
    <message>
        <source>Pace in the last quarter hour</source>
        <translation>Ritmo en el último cuarto de hora</translation>
    </message>
    <message>
        <source>All ticket types</source>
        <translation>Todos los tipos de entrada</translation>
    </message>
    <message>
        <source>%1 of %2 registrations arrived (%3%)</source>
        <translation>%1 de %2 registrados han llegado (%3 %)</translation>
    </message>
    <message>
        <source>No registrations yet</source>
        <translation>Aún no hay registros</translation>
    </message>
    <message>
        <source>Share arrived</source>
        <translation>Proporción llegada</translation>
    </message>
    <message>
        <source>Quarter hour</source>
        <translation>Cuarto de hora</translation>
    </message>
    <message>
        <source>All desks</source>
        <translation>Todos los mostradores</translation>
    </message>
    <message>
        <source>%1: %2 an hour</source>
        <translation>%1: %2 por hora</translation>
    </message>
    <message>
        <source>No arrivals in the last quarter hour</source>
        <translation>Ninguna llegada en el último cuarto de hora</translation>
    </message>
    <message>
        <source>Not yet arrived: %1</source>
        <translation>Aún no han llegado: %1</translation>
    </message>
    <message>
        <source>Could not export the list to %1: %2</source>
        <translation>No se pudo exportar la lista a %1: %2</translation>
    </message>
    <message>
        <source>Exported %1 not yet arrived to %2</source>
        <translation>Exportados a %2 los %1 que aún no han llegado</translation>
    </message>
</context>
<context>
    <name>kavrin::app::AuthProvider</name>
    <message>
        <source>Access code is required</source>
        <translation>El código de acceso es obligatorio</translation>
    </message>
    <message>
        <source>Access code must be at least 4 characters</source>
        <translation>El código de acceso debe tener al menos 4 caracteres</translation>
    </message>
    <message>
        <source>Login failed: invalid access code</source>
        <translation>Error al iniciar sesión: código de acceso no válido</translation>
    </message>
</context>
<context>
    <name>kavrin::app::BadgeAppBar</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Kavrin</source>
        <translation>Kavrin</translation>
    </message>
    <message>
        <source>Setup Printer</source>
        <translation>Configurar impresora</translation>
    </message>
</context>
<context>
    <name>kavrin::app::BadgeCard</name>
    <message>
        <source>Email Address</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Registration Date</source>
        <translation>Fecha de registro</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organización</translation>
    </message>
    <message>
        <source>Ticket Number</source>
        <translation>Número de entrada</translation>
    </message>
    <message>
        <source>Event Ticket</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>QR code of registration %1</source>
        <translation>Código QR del registro %1</translation>
    </message>
    <message>
        <source>Scan QR Code for Verification</source>
        <translation>Escanee el código QR para verificar</translation>
    </message>
</context>
<context>
    <name>kavrin::app::BadgeDesignModel</name>
    <message>
        <source>Alexandra Example-Attendee</source>
        <comment>a name on a badge preview</comment>
        <translation>Alexandra Ejemplo-Asistente</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pulgadas</translation>
    </message>
    <message>
        <source>%1 x %2 %3 · %4 dpi</source>
        <translation>%1 x %2 %3 · %4 ppp</translation>
    </message>
    <message>
        <source>Saved. The next badge prints in this design.</source>
        <translation>Guardado. La próxima credencial se imprime con este diseño.</translation>
    </message>
    <message>
        <source>The design could not be saved</source>
        <translation>No se pudo guardar el diseño</translation>
    </message>
    <message>
        <source>Test badge sent to the printer</source>
        <translation>Credencial de prueba enviada a la impresora</translation>
    </message>
    <message>
        <source>The test badge could not be printed</source>
        <translation>No se pudo imprimir la credencial de prueba</translation>
    </message>
    <message>
        <source>Set up a printer first</source>
        <translation>Configure primero una impresora</translation>
    </message>
    <message>
        <source>This file is not a PNG, JPEG or SVG image</source>
        <translation>Este archivo no es una imagen PNG, JPEG o SVG</translation>
    </message>
    <message>
        <source>This image is too large for a logo (at most 20 MB)</source>
        <translation>Esta imagen es demasiado grande para un logotipo (20 MB como máximo)</translation>
    </message>
    <message>
        <source>This image has too many pixels for a logo</source>
        <translation>Esta imagen tiene demasiados píxeles para un logotipo</translation>
    </message>
    <message>
        <source>This file is not a badge design</source>
        <translation>Este archivo no es un diseño de credencial</translation>
    </message>
    <message>
        <source>This badge design is from a newer Kavrin</source>
        <translation>Este diseño de credencial es de una versión más reciente de Kavrin</translation>
    </message>
    <message>
        <source>The logo in this badge design cannot be read</source>
        <translation>No se puede leer el logotipo de este diseño de credencial</translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation>No se pudo leer el archivo</translation>
    </message>
    <message>
        <source>Badge design exported</source>
        <translation>Diseño de credencial exportado</translation>
    </message>
    <message>
        <source>The badge design could not be exported</source>
        <translation>No se pudo exportar el diseño de credencial</translation>
    </message>
    <message>
        <source>Badge design imported. Save to use it.</source>
        <translation>Diseño de credencial importado. Guarde para usarlo.</translation>
    </message>
</context>
<context>
    <name>kavrin::app::BadgeDesignScreen</name>
    <message>
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Nombre completo</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Cargo</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Ticket type</source>
        <translation>Tipo de entrada</translation>
    </message>
    <message>
        <source>Ticket number</source>
        <translation>Número de entrada</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Gris pizarra</translation>
    </message>
    <message>
        <source>Choose Logo…</source>
        <translation>Elegir logotipo…</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Quitar logotipo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Print Test Badge</source>
        <translation>Imprimir credencial de prueba</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Badge Design</source>
        <translation>Diseño de credencial</translation>
    </message>
    <message>
        <source>How this event&apos;s badges look at every desk: on labels, on sheets and at the kiosk.</source>
        <translation>Así se ven las credenciales de este evento en cada mostrador: en etiquetas, en hojas y en el quiosco.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Propio</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Tamaño de etiqueta</translation>
    </message>
    <message>
        <source>4 x 3 inches</source>
        <translation>4 x 3 pulgadas</translation>
    </message>
    <message>
        <source>2 x 1 inches</source>
        <translation>2 x 1 pulgadas</translation>
    </message>
    <message>
        <source>9 x 4 inches</source>
        <translation>9 x 4 pulgadas</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Tamaño propio</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pulgadas</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>203 dpi</source>
        <translation>203 ppp</translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation>300 ppp</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>The standard badge: the QR code beside the name, the ticket number and the ticket type, in the size of the printer setup. Choose Custom to design the event&apos;s own.</source>
        <translation>La credencial estándar: el código QR junto al nombre, el número y el tipo de entrada, en el tamaño de la configuración de la impresora. Elija «Propio» para diseñar la del evento.</translation>
    </message>
    <message>
        <source>Width x length</source>
        <translation>Ancho x largo</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>Bands by ticket type</source>
        <translation>Franjas por tipo de entrada</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Longest name</source>
        <translation>Nombre más largo</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> in</source>
        <translation> pulg.</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Size of %1</source>
        <translation>Tamaño de %1</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <translation>Subir %1</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <translation>Bajar %1</translation>
    </message>
    <message>
        <source>Words on the %1 band</source>
        <translation>Texto de la franja %1</translation>
    </message>
    <message>
        <source>Colour of the %1 band</source>
        <translation>Color de la franja %1</translation>
    </message>
    <message>
        <source>Choose Logo</source>
        <translation>Elegir logotipo</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>Export Badge Design</source>
        <translation>Exportar diseño de credencial</translation>
    </message>
    <message>
        <source>Badge designs (*.kavrinbadge)</source>
        <translation>Diseños de credencial (*.kavrinbadge)</translation>
    </message>
    <message>
        <source>Import Badge Design</source>
        <translation>Importar diseño de credencial</translation>
    </message>
    <message>
        <source>A design for another event</source>
        <translation>Un diseño de otro evento</translation>
    </message>
    <message>
        <source>This badge design was made for another event. Use its look for this event&apos;s badges?</source>
        <translation>Este diseño de credencial se hizo para otro evento. ¿Usar su aspecto para las credenciales de este evento?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Use This Design</source>
        <translation>Usar este diseño</translation>
    </message>
</context>
<context>
    <name>kavrin::app::BadgeDisplayScreen</name>
    <message>
        <source>Badge of %1</source>
        <translation>Acreditación de %1</translation>
    </message>
</context>
<context>
    <name>kavrin::app::BadgeSizeSection</name>
    <message>
        <source>Select Badge Size</source>
        <translation>Tamaño de la acreditación</translation>
    </message>
    <message>
        <source>Choose the size of badges to be printed</source>
        <translation>Elija el tamaño de las acreditaciones que se imprimirán</translation>
    </message>
</context>
<context>
    <name>kavrin::app::CameraSource</name>
    <message>
        <source>No camera was found on this computer.</source>
        <translation>No se encontró ninguna cámara en este equipo.</translation>
    </message>
    <message>
        <source>The camera was replaced while it started.</source>
        <translation>La cámara se cambió mientras se iniciaba.</translation>
    </message>
    <message>
        <source>The camera did not start.</source>
        <translation>La cámara no se inició.</translation>
    </message>
</context>
<context>
    <name>kavrin::app::CountryPickerSheet</name>
    <message>
        <source>Choose a country</source>
        <translation>Elija un país</translation>
    </message>
    <message>
        <source>Search country, code or letters</source>
        <translation>Buscar país, prefijo o código</translation>
    </message>
    <message>
        <source>Search country</source>
        <translation>Buscar país</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Países</translation>
    </message>
</context>
<context>
    <name>kavrin::app::CustomTextField</name>
    <message>
        <source>Show access code</source>
        <translation>Mostrar código de acceso</translation>
    </message>
    <message>
        <source>Hide access code</source>
        <translation>Ocultar código de acceso</translation>
    </message>
</context>
<context>
    <name>kavrin::app::DataStatus</name>
    <message>
        <source>Loading registration data...</source>
        <translation>Cargando registros…</translation>
    </message>
    <message>
        <source>No registration data available</source>
        <translation>No hay registros disponibles</translation>
    </message>
    <message>
        <source>1 registration loaded</source>
        <translation>1 registro cargado</translation>
    </message>
    <message numerus="yes">
        <source>%n registrations loaded</source>
        <translation>
            <numerusform>%n registro cargado</numerusform>
            <numerusform>%n registros cargados</numerusform>
        </translation>
    </message>
    <message>
        <source>Fetching registrations: %1 of %2</source>
        <translation>Descargando inscripciones: %1 de %2</translation>
    </message>
    <message>
        <source>Fetching registrations: %1</source>
        <translation>Descargando inscripciones: %1</translation>
    </message>
</context>
<context>
    <name>kavrin::app::DialogActions</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add Member</source>
        <translation>Añadir participante</translation>
    </message>
</context>
<context>
    <name>kavrin::app::DialogHeader</name>
    <message>
        <source>Add New Member</source>
        <translation>Añadir participante</translation>
    </message>
    <message>
        <source>Enter member details to register</source>
        <translation>Introduzca los datos para el registro</translation>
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
        <translation>Escanee las entradas para imprimir acreditaciones</translation>
    </message>
</context>
<context>
    <name>kavrin::app::HomeScreen</name>
    <message>
        <source>Offline · using the local copy from %1</source>
        <translation>Sin conexión · copia local de %1</translation>
    </message>
    <message>
        <source>Offline · using the local copy</source>
        <translation>Sin conexión · copia local</translation>
    </message>
    <message>
        <source>Synced at %1</source>
        <translation>Sincronizado a las %1</translation>
    </message>
    <message>
        <source>1 badge printed today</source>
        <translation>1 acreditación impresa hoy</translation>
    </message>
    <message numerus="yes">
        <source>%n badges printed today</source>
        <translation>
            <numerusform>%n acreditación impresa hoy</numerusform>
            <numerusform>%n acreditaciones impresas hoy</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Check-ins</source>
        <translation>Exportar registros de entrada</translation>
    </message>
    <message>
        <source>Could not export the check-ins to %1: %2</source>
        <translation>No se pudieron exportar los registros de entrada a %1: %2</translation>
    </message>
    <message>
        <source>Exported 1 check-in to %1</source>
        <translation>1 registro de entrada exportado a %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n check-ins to %1</source>
        <translation>
            <numerusform>%n registro de entrada exportado a %1</numerusform>
            <numerusform>%n registros de entrada exportados a %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Please wait for registration data to load</source>
        <translation>Espere a que se carguen los registros</translation>
    </message>
    <message>
        <source>Could not sign out for good: the settings could not be saved</source>
        <translation>No se pudo cerrar la sesión del todo: no se pudo guardar la configuración</translation>
    </message>
    <message>
        <source>Backend not answering · using the local copy from %1</source>
        <translation>El servidor no responde · copia local de %1</translation>
    </message>
    <message>
        <source>Backend not answering · using the local copy</source>
        <translation>El servidor no responde · copia local</translation>
    </message>
    <message numerus="yes">
        <source>Hub: %n desks</source>
        <translation>
            <numerusform>Hub: %n mostrador</numerusform>
            <numerusform>Hub: %n mostradores</numerusform>
        </translation>
    </message>
    <message>
        <source>Hub unreachable · sharing when it is back</source>
        <translation>Hub inalcanzable · se compartirá cuando vuelva</translation>
    </message>
    <message>
        <source>The hub refused this desk&apos;s name or password</source>
        <translation>El hub rechazó el nombre o la contraseña de este mostrador</translation>
    </message>
    <message>
        <source>Hub not used: its password only goes over mqtts:// to another machine</source>
        <translation>Hub sin usar: su contraseña solo viaja por mqtts:// a otra máquina</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %L2 at all desks (%n desks)</source>
        <translation>
            <numerusform>%1 · %L2 en todos los mostradores (%n mostrador)</numerusform>
            <numerusform>%1 · %L2 en todos los mostradores (%n mostradores)</numerusform>
        </translation>
    </message>
    <message>
        <source>Hub: 1 desk</source>
        <translation>Hub: 1 mostrador</translation>
    </message>
    <message>
        <source>Hub not used: TLS could not be set up with %1</source>
        <translation>Hub no usado: no se pudo configurar TLS con %1</translation>
    </message>
    <message>
        <source>Another desk had this desk&apos;s hub id: this desk took a new one</source>
        <translation>Otro mostrador tenía el identificador de hub de este mostrador: este tomó uno nuevo</translation>
    </message>
    <message>
        <source>Another desk uses this desk&apos;s hub account</source>
        <translation>Otro mostrador usa la cuenta de hub de este mostrador</translation>
    </message>
    <message>
        <source>This desk is called “%1” at the hub</source>
        <translation>Este mostrador se llama «%1» en el hub</translation>
    </message>
    <message>
        <source>Hub password sent without encryption</source>
        <translation>Contraseña del hub enviada sin cifrar</translation>
    </message>
    <message>
        <source>The saved printer “%1” is no longer there: choose one under Printer</source>
        <translation>La impresora guardada «%1» ya no está: elija otra en Impresora</translation>
    </message>
    <message>
        <source>Arrivals</source>
        <translation>Llegadas</translation>
    </message>
    <message>
        <source>The check-ins of this desk alone, or of every desk the hub told of?</source>
        <translation>¿Solo los registros de este mostrador o los de todos los mostradores que conoce el hub?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>All desks</source>
        <translation>Todos los mostradores</translation>
    </message>
    <message>
        <source>This desk</source>
        <translation>Este mostrador</translation>
    </message>
</context>
<context>
    <name>kavrin::app::KioskMessage</name>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
</context>
<context>
    <name>kavrin::app::KioskModel</name>
    <message>
        <source>Set up the printer first: self-service mode prints every badge at once.</source>
        <translation>Configure primero la impresora: el modo autoservicio imprime cada acreditación al instante.</translation>
    </message>
    <message>
        <source>Load the registrations first: self-service mode finds tickets in them.</source>
        <translation>Cargue primero los registros: el modo autoservicio busca las entradas en ellos.</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>¡Bienvenido!</translation>
    </message>
    <message>
        <source>Welcome, %1!</source>
        <translation>¡Bienvenido, %1!</translation>
    </message>
    <message>
        <source>Your badge is printing</source>
        <translation>Su acreditación se está imprimiendo</translation>
    </message>
    <message>
        <source>This badge was already printed</source>
        <translation>Esta acreditación ya se imprimió</translation>
    </message>
    <message>
        <source>The printer needs attention</source>
        <translation>La impresora necesita atención</translation>
    </message>
    <message>
        <source>We could not find this ticket</source>
        <translation>No hemos encontrado esta entrada</translation>
    </message>
    <message>
        <source>Please see the registration desk</source>
        <translation>Diríjase al mostrador de registro</translation>
    </message>
    <message>
        <source>Self check-in is closed</source>
        <translation>El autorregistro está cerrado</translation>
    </message>
    <message>
        <source>Your badge is waiting for you at the desk</source>
        <translation>Su acreditación le espera en el mostrador</translation>
    </message>
</context>
<context>
    <name>kavrin::app::KioskPinDialog</name>
    <message>
        <source>Self-Service Mode</source>
        <translation>Modo autoservicio</translation>
    </message>
    <message>
        <source>Attendees scan their own ticket and take their badge. Choose a PIN of 4 to 8 digits: staff need it to leave self-service mode.</source>
        <translation>Los asistentes escanean su propia entrada y recogen su acreditación. Elija un PIN de 4 a 8 dígitos: el personal lo necesitará para salir del modo autoservicio.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Leave Self-Service Mode</source>
        <translation>Salir del autoservicio</translation>
    </message>
    <message>
        <source>Enter the PIN chosen when self-service mode began.</source>
        <translation>Introduzca el PIN elegido al iniciar el modo autoservicio.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>PIN again</source>
        <translation>Repetir PIN</translation>
    </message>
    <message>
        <source>The PIN must be 4 to 8 digits.</source>
        <translation>El PIN debe tener de 4 a 8 dígitos.</translation>
    </message>
    <message>
        <source>The two PINs are not the same.</source>
        <translation>Los dos PIN no coinciden.</translation>
    </message>
    <message>
        <source>That PIN is not right.</source>
        <translation>Ese PIN no es correcto.</translation>
    </message>
    <message>
        <source>Too many wrong PINs. Try again in a minute.</source>
        <translation>Demasiados PIN incorrectos. Inténtelo de nuevo en un minuto.</translation>
    </message>
    <message numerus="yes">
        <source>Too many wrong PINs. Try again in %n minutes.</source>
        <translation>
            <numerusform>Demasiados PIN incorrectos. Inténtelo de nuevo en %n minuto.</numerusform>
            <numerusform>Demasiados PIN incorrectos. Inténtelo de nuevo en %n minutos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavrin::app::KioskScreen</name>
    <message>
        <source>Self check-in</source>
        <translation>Autoregistro</translation>
    </message>
    <message>
        <source>Leave self-service mode</source>
        <translation>Salir del autoservicio</translation>
    </message>
    <message>
        <source>Scan your ticket</source>
        <translation>Escanee su entrada</translation>
    </message>
    <message>
        <source>Hold the QR code inside the frame</source>
        <translation>Coloque el código QR dentro del marco</translation>
    </message>
    <message>
        <source>Hold your ticket&apos;s QR code under the scanner</source>
        <translation>Coloque el código QR de su entrada bajo el escáner</translation>
    </message>
    <message>
        <source>Hold your ticket&apos;s QR code up to the camera</source>
        <translation>Muestre el código QR de su entrada a la cámara</translation>
    </message>
</context>
<context>
    <name>kavrin::app::LabelPreview</name>
    <message>
        <source>Label Preview</source>
        <translation>Vista previa de la etiqueta</translation>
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
        <translation>Bienvenido de nuevo</translation>
    </message>
    <message>
        <source>Sign in to Kavrin</source>
        <translation>Iniciar sesión en Kavrin</translation>
    </message>
</context>
<context>
    <name>kavrin::app::LoginScreen</name>
    <message>
        <source>Access Code</source>
        <translation>Código de acceso</translation>
    </message>
    <message>
        <source>Enter your access code</source>
        <translation>Introduzca su código de acceso</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>kavrin::app::LogoutDialog</name>
    <message>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Are you sure you want to logout?</source>
        <translation>¿Seguro que desea cerrar sesión?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>kavrin::app::MainActionButtons</name>
    <message>
        <source>Scan Ticket</source>
        <translation>Escanear entrada</translation>
    </message>
    <message>
        <source>Quick QR scanning</source>
        <translation>Escaneo QR rápido</translation>
    </message>
    <message>
        <source>Search Tickets</source>
        <translation>Buscar entradas</translation>
    </message>
    <message>
        <source>Find tickets</source>
        <translation>Encontrar entradas</translation>
    </message>
</context>
<context>
    <name>kavrin::app::ManualEntryDialog</name>
    <message>
        <source>Enter Ticket ID</source>
        <translation>Introducir ID de entrada</translation>
    </message>
    <message>
        <source>Please enter the ticket ID manually:</source>
        <translation>Introduzca manualmente el ID de la entrada:</translation>
    </message>
    <message>
        <source>Ticket ID</source>
        <translation>ID de entrada</translation>
    </message>
    <message>
        <source>Enter ticket ID here...</source>
        <translation>Introduzca aquí el ID de la entrada…</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>kavrin::app::MyApp</name>
    <message>
        <source>Kavrin could not start</source>
        <translation>Kavrin no pudo iniciarse</translation>
    </message>
    <message>
        <source>Printed, but the print log could not be written</source>
        <translation>Impreso, pero no se pudo guardar el registro de impresión</translation>
    </message>
    <message>
        <source>Badge design from %1, %2</source>
        <translation>Diseño de credencial de %1, %2</translation>
    </message>
</context>
<context>
    <name>kavrin::app::OverlayDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PhoneInputRow</name>
    <message>
        <source>Mobile Number</source>
        <translation>Número de móvil</translation>
    </message>
    <message>
        <source>Enter mobile number</source>
        <translation>Introduzca el número de móvil</translation>
    </message>
    <message>
        <source>Country code %1</source>
        <translation>Prefijo del país %1</translation>
    </message>
    <message>
        <source>Choose the telephone country</source>
        <translation>Elegir el país del teléfono</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrintBadgesModel</name>
    <message>
        <source>No badges</source>
        <translation>Ninguna acreditación</translation>
    </message>
    <message>
        <source>1 badge</source>
        <translation>1 acreditación</translation>
    </message>
    <message numerus="yes">
        <source>%Ln badges</source>
        <translation>
            <numerusform>%Ln acreditación</numerusform>
            <numerusform>%Ln acreditaciones</numerusform>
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
        <translation>No hay impresora configurada: las acreditaciones se imprimen en la impresora configurada, en su tamaño de etiqueta.</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>On %1 sheets · 1 badge per sheet</source>
        <translation>En hojas %1 · 1 acreditación por hoja</translation>
    </message>
    <message>
        <source>On %1 sheets · %2 badges per sheet</source>
        <translation>En hojas %1 · %2 acreditaciones por hoja</translation>
    </message>
    <message>
        <source>One badge per page</source>
        <translation>Una acreditación por página</translation>
    </message>
    <message>
        <source>Preparing the batch…</source>
        <translation>Preparando la impresión…</translation>
    </message>
    <message>
        <source>Printing %1 of %2 · about %3 left</source>
        <translation>Imprimiendo %1 de %2 · quedan unos %3</translation>
    </message>
    <message>
        <source>Printing %1 of %2</source>
        <translation>Imprimiendo %1 de %2</translation>
    </message>
    <message>
        <source>Paused at %1 of %2 · printing goes on when the printer is back</source>
        <translation>En pausa en %1 de %2 · sigue cuando la impresora vuelva a imprimir</translation>
    </message>
    <message>
        <source>%1 of %2 badges printed · %3 did not come out: choose “Not yet printed” to print them again</source>
        <translation>%1 de %2 acreditaciones impresas · %3 no salieron: elija «Aún no impresas» para imprimirlas de nuevo</translation>
    </message>
    <message>
        <source>All %1 badges printed</source>
        <translation>Las %1 acreditaciones están impresas</translation>
    </message>
    <message>
        <source>Cancelled at %1 of %2 · %3 badges already at the printer will still print</source>
        <translation>Cancelado en %1 de %2 · %3 acreditaciones que ya tiene la impresora se imprimirán</translation>
    </message>
    <message>
        <source>Cancelled at %1 of %2</source>
        <translation>Cancelado en %1 de %2</translation>
    </message>
    <message>
        <source>The printer did not take the badges · %1 of %2 were sent</source>
        <translation>La impresora no aceptó las acreditaciones · se enviaron %1 de %2</translation>
    </message>
    <message>
        <source>Stopped: the desk was signed out · %1 of %2 were sent</source>
        <translation>Detenido: se cerró la sesión del mostrador · se enviaron %1 de %2</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrintBadgesScreen</name>
    <message>
        <source>Start Printing</source>
        <translation>Empezar a imprimir</translation>
    </message>
    <message>
        <source>Setup Printer</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print Badges</source>
        <translation>Imprimir acreditaciones</translation>
    </message>
    <message>
        <source>Which badges</source>
        <translation>Qué acreditaciones</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Por nombre</translation>
    </message>
    <message>
        <source>By ticket number</source>
        <translation>Por número de entrada</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Impresas</translation>
    </message>
    <message>
        <source>Print the badges before the doors open, in the order you lay them out.</source>
        <translation>Imprima las acreditaciones antes de abrir las puertas, en el orden en que las dispone.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Not yet printed</source>
        <translation>Aún no impresas</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrintButtons</name>
    <message>
        <source>Print Badge</source>
        <translation>Imprimir acreditación</translation>
    </message>
    <message>
        <source>Print complete badge with all details</source>
        <translation>Completa, con todos los datos</translation>
    </message>
    <message>
        <source>Print QR Only</source>
        <translation>Solo código QR</translation>
    </message>
    <message>
        <source>Print just the QR code</source>
        <translation>Imprimir solo el código QR</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>Controles de impresión</translation>
    </message>
    <message>
        <source>Print and manage badge settings</source>
        <translation>Imprimir y ajustar las acreditaciones</translation>
    </message>
    <message>
        <source>Label Preview</source>
        <translation>Vista previa de la etiqueta</translation>
    </message>
    <message>
        <source>Printed at %1</source>
        <translation>Impreso a las %1</translation>
    </message>
    <message>
        <source>Printed %1 times, last at %2</source>
        <translation>Impreso %1 veces, la última a las %2</translation>
    </message>
    <message>
        <source>Please setup a printer first</source>
        <translation>Configure primero una impresora</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Imprimiendo…</translation>
    </message>
    <message>
        <source>%1 · desk %2</source>
        <translation>%1 · mostrador %2</translation>
    </message>
    <message>
        <source>Sent to the printer at %1 · not confirmed</source>
        <translation>Enviada a la impresora a las %1 · sin confirmar</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterProblemBar</name>
    <message>
        <source>out of labels</source>
        <translation>sin etiquetas</translation>
    </message>
    <message>
        <source>label jam</source>
        <translation>etiquetas atascadas</translation>
    </message>
    <message>
        <source>cover open</source>
        <translation>tapa abierta</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>desconectada</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>Cancel Waiting Badges</source>
        <translation>Cancelar acreditaciones en espera</translation>
    </message>
    <message>
        <source>Resume Printer</source>
        <translation>Reanudar la impresora</translation>
    </message>
    <message>
        <source>1 badge waiting</source>
        <translation>1 acreditación en espera</translation>
    </message>
    <message numerus="yes">
        <source>%n badges waiting</source>
        <translation>
            <numerusform>%n acreditación en espera</numerusform>
            <numerusform>%n acreditaciones en espera</numerusform>
        </translation>
    </message>
    <message>
        <source>Printer not responding · %1</source>
        <translation>La impresora no responde · %1</translation>
    </message>
    <message>
        <source>Printer stopped · %1</source>
        <translation>Impresora detenida · %1</translation>
    </message>
    <message>
        <source>Printer stopped: %1 · %2</source>
        <extracomment>&quot;Printer stopped: out of labels · 2 badges waiting&quot;</extracomment>
        <translation>Impresora detenida: %1 · %2</translation>
    </message>
    <message>
        <source>Ask an administrator to resume the printer %1</source>
        <translation>Pida a un administrador que reanude la impresora %1</translation>
    </message>
    <message>
        <source>Release Job</source>
        <translation>Liberar trabajo</translation>
    </message>
    <message>
        <source>Print job held at the printer queue · %1</source>
        <translation>Trabajo de impresión retenido en la cola de la impresora · %1</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterSelectionSection</name>
    <message>
        <source>Select Default Printer</source>
        <translation>Impresora predeterminada</translation>
    </message>
    <message>
        <source>Choose a printer</source>
        <translation>Elija una impresora</translation>
    </message>
    <message>
        <source>No Printers Found</source>
        <translation>No se encontraron impresoras</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>%1 · Label printer (ZPL)</source>
        <translation>%1 · Impresora de etiquetas (ZPL)</translation>
    </message>
    <message>
        <source>%1 · Printer with driver</source>
        <translation>%1 · Impresora con controlador</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterSetupDialog</name>
    <message>
        <source>Setup Printer</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>Configure your default printer for badge printing</source>
        <translation>Configure la impresora predeterminada para las acreditaciones</translation>
    </message>
    <message>
        <source>Initializing Zebra printer service...</source>
        <translation>Iniciando el servicio de impresión Zebra…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Save Setup</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print Test Label</source>
        <translation>Imprimir etiqueta de prueba</translation>
    </message>
    <message>
        <source>Prints a label naming the queue, the size and the time</source>
        <translation>Imprime una etiqueta con la cola, el tamaño y la hora</translation>
    </message>
    <message>
        <source>Badge Design</source>
        <translation>Diseño de credencial</translation>
    </message>
    <message>
        <source>The logo, the fields and a band for each ticket type</source>
        <translation>El logotipo, los campos y una franja por tipo de entrada</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterSetupGuide</name>
    <message>
        <source>Printer Setup Guide</source>
        <translation>Guía de configuración de la impresora</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abra los ajustes</translation>
    </message>
    <message>
        <source>Go to Settings &gt; Printers &amp; Scanners.</source>
        <translation>Vaya a Ajustes &gt; Impresoras y escáneres.</translation>
    </message>
    <message>
        <source>Add a Printer</source>
        <translation>Añada una impresora</translation>
    </message>
    <message>
        <source>Click on the Add Printer / Scanner button.</source>
        <translation>Haga clic en el botón Añadir impresora / escáner.</translation>
    </message>
    <message>
        <source>• Select your USB-connected printer from the list.</source>
        <translation>• Seleccione en la lista su impresora conectada por USB.</translation>
    </message>
    <message>
        <source>• Click Add Printer to complete the setup.</source>
        <translation>• Haga clic en Añadir impresora para terminar.</translation>
    </message>
    <message>
        <source>Restart the App</source>
        <translation>Reinicie la aplicación</translation>
    </message>
    <message>
        <source>Close the app and reopen it to ensure the printer is detected and ready to use.</source>
        <translation>Cierre y vuelva a abrir la aplicación para que la impresora se detecte y esté lista.</translation>
    </message>
    <message>
        <source>Open CUPS</source>
        <translation>Abra CUPS</translation>
    </message>
    <message>
        <source>Open http://localhost:631 in a browser, or the desktop&apos;s printer settings.</source>
        <translation>Abra http://localhost:631 en un navegador o los ajustes de impresoras del escritorio.</translation>
    </message>
    <message>
        <source>Choose Administration &gt; Add Printer, then the printer.</source>
        <translation>Elija Administración &gt; Añadir impresora y luego la impresora.</translation>
    </message>
    <message>
        <source>• For a label printer, choose the make “Raw”: badges go to it as ZPL.</source>
        <translation>• Para una impresora de etiquetas, elija la marca «Raw»: las credenciales le llegan en ZPL.</translation>
    </message>
    <message>
        <source>• Or, as root: lpadmin -p Zebra -E -v usb://… -m raw</source>
        <translation>• O, como root: lpadmin -p Zebra -E -v usb://… -m raw</translation>
    </message>
    <message>
        <source>Refresh the List</source>
        <translation>Actualice la lista</translation>
    </message>
    <message>
        <source>Press Refresh here: the new queue shows without a restart.</source>
        <translation>Pulse Actualizar aquí: la nueva cola aparece sin reiniciar.</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterSetupModel</name>
    <message>
        <source>Error initializing Zebra printer: %1</source>
        <translation>Error al iniciar la impresora Zebra: %1</translation>
    </message>
    <message>
        <source>Please select a printer first</source>
        <translation>Seleccione primero una impresora</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Conectado a %1</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>No se pudo conectar a %1</translation>
    </message>
    <message>
        <source>Error connecting to printer: %1</source>
        <translation>Error al conectar con la impresora: %1</translation>
    </message>
    <message>
        <source>Please select a badge size</source>
        <translation>Seleccione un tamaño de acreditación</translation>
    </message>
    <message>
        <source>Printer setup saved successfully!</source>
        <translation>¡Configuración de la impresora guardada!</translation>
    </message>
    <message>
        <source>Error saving printer setup: %1</source>
        <translation>Error al guardar la configuración de la impresora: %1</translation>
    </message>
    <message>
        <source>Sending a test label to “%1”…</source>
        <translation>Enviando una etiqueta de prueba a «%1»…</translation>
    </message>
    <message>
        <source>Test label sent to “%1” · waiting for the printer</source>
        <translation>Etiqueta de prueba enviada a «%1» · esperando a la impresora</translation>
    </message>
    <message>
        <source>The queue “%1” is stopped: the test label waits until it is resumed</source>
        <translation>La cola «%1» está detenida: la etiqueta de prueba espera hasta que se reanude</translation>
    </message>
    <message>
        <source>The queue “%1” holds the test label back</source>
        <translation>La cola «%1» retiene la etiqueta de prueba</translation>
    </message>
    <message>
        <source>Test label printed on “%1”: check that it fits the labels in the printer</source>
        <translation>Etiqueta de prueba impresa en «%1»: compruebe que encaja en las etiquetas de la impresora</translation>
    </message>
    <message>
        <source>The test label did not print on “%1”</source>
        <translation>La etiqueta de prueba no se imprimió en «%1»</translation>
    </message>
    <message>
        <source>“%1” has not printed the test label yet: check the printer</source>
        <translation>«%1» aún no ha impreso la etiqueta de prueba: revise la impresora</translation>
    </message>
    <message>
        <source>Test Label</source>
        <translation>Etiqueta de prueba</translation>
    </message>
    <message>
        <source>Kavrin test label</source>
        <translation>Etiqueta de prueba de Kavrin</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterStatusBox</name>
    <message>
        <source>Printer Status</source>
        <translation>Estado de la impresora</translation>
    </message>
    <message>
        <source>Your printer is connected and ready to print badges</source>
        <translation>Su impresora está conectada y lista para imprimir</translation>
    </message>
    <message>
        <source>Please setup your printer to enable printing functionality</source>
        <translation>Configure su impresora para poder imprimir</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterStatusSection</name>
    <message>
        <source>Printer Status</source>
        <translation>Estado de la impresora</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectada</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Connected</source>
        <comment>a printer&apos;s state</comment>
        <translation>Conectada</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectada</translation>
    </message>
</context>
<context>
    <name>kavrin::app::QROnlyPrintModel</name>
    <message>
        <source>Please select a printer first or setup a default printer</source>
        <translation>Seleccione una impresora o configure una predeterminada</translation>
    </message>
    <message>
        <source>Failed to connect to printer: %1</source>
        <translation>No se pudo conectar con la impresora: %1</translation>
    </message>
    <message>
        <source>QR code printed successfully!</source>
        <translation>¡Código QR impreso!</translation>
    </message>
    <message>
        <source>Failed to print QR code</source>
        <translation>No se pudo imprimir el código QR</translation>
    </message>
    <message>
        <source>Error printing QR code: %1</source>
        <translation>Error al imprimir el código QR: %1</translation>
    </message>
</context>
<context>
    <name>kavrin::app::QROnlyPrinterDialog</name>
    <message>
        <source>Print QR Code Only</source>
        <translation>Imprimir solo el código QR</translation>
    </message>
    <message>
        <source>Initializing Zebra printer service...</source>
        <translation>Iniciando el servicio de impresión Zebra…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Printer Status:</source>
        <translation>Estado de la impresora:</translation>
    </message>
    <message>
        <source>QR Code Preview:</source>
        <translation>Vista previa del código QR:</translation>
    </message>
    <message>
        <source>Registration ID: %1</source>
        <translation>ID de registro: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nombre: %1</translation>
    </message>
    <message>
        <source>QR Code will contain only the registration ID</source>
        <translation>El código QR solo contendrá el ID de registro</translation>
    </message>
    <message>
        <source>2 x 2 inches</source>
        <translation>2 × 2 pulgadas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print QR Code</source>
        <translation>Imprimir código QR</translation>
    </message>
    <message>
        <source>Printer: %1</source>
        <translation>Impresora: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Connection unknown</source>
        <translation>Conexión desconocida</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectada</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectada</translation>
    </message>
    <message>
        <source>No printers found.</source>
        <translation>No se encontraron impresoras.</translation>
    </message>
</context>
<context>
    <name>kavrin::app::QRScannerModel</name>
    <message>
        <source>Badge printed</source>
        <translation>Acreditación impresa</translation>
    </message>
    <message>
        <source>Invalid QR Code</source>
        <translation>Código QR no válido</translation>
    </message>
    <message>
        <source>No Data Available</source>
        <translation>No hay datos disponibles</translation>
    </message>
    <message>
        <source>Ticket Not Found</source>
        <translation>Entrada no encontrada</translation>
    </message>
    <message>
        <source>Badge Already Printed</source>
        <translation>Acreditación ya impresa</translation>
    </message>
    <message>
        <source>No printer setup</source>
        <translation>No hay impresora configurada</translation>
    </message>
    <message>
        <source>Failed to print badge</source>
        <translation>No se pudo imprimir la acreditación</translation>
    </message>
    <message>
        <source>The scanned QR code does not contain a valid ticket ID.</source>
        <translation>El código QR escaneado no contiene un ID de entrada válido.</translation>
    </message>
    <message>
        <source>Registration data is not loaded. Please try again.</source>
        <translation>Los registros no están cargados. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>No registration found for ticket ID: %1</source>
        <translation>No se encontró ningún registro para el ID de entrada: %1</translation>
    </message>
    <message>
        <source>%1&apos;s badge was printed at %2.</source>
        <translation>La acreditación de %1 se imprimió a las %2.</translation>
    </message>
    <message>
        <source>This attendee</source>
        <translation>esta persona</translation>
    </message>
    <message>
        <source>Badge Not Printed Yet</source>
        <translation>Acreditación aún no impresa</translation>
    </message>
    <message>
        <source>The waiting badge could not be cancelled, so it was not printed again.</source>
        <translation>No se pudo cancelar la acreditación en espera, así que no se volvió a imprimir.</translation>
    </message>
    <message>
        <source>Badge not out yet</source>
        <translation>Acreditación aún sin salir</translation>
    </message>
    <message>
        <source>%1&apos;s badge was sent to the printer at %2 but has not come out.</source>
        <translation>La acreditación de %1 se envió a la impresora a las %2, pero aún no ha salido.</translation>
    </message>
    <message>
        <source>%1&apos;s badge was printed at desk %2 at %3.</source>
        <translation>La acreditación de %1 se imprimió en el mostrador %2 a las %3.</translation>
    </message>
    <message>
        <source>The batch&apos;s badge is still coming</source>
        <translation>La acreditación del lote todavía va a salir</translation>
    </message>
    <message>
        <source>Sent to the printer</source>
        <translation>Enviada a la impresora</translation>
    </message>
    <message>
        <source>Did not print</source>
        <translation>No se imprimió</translation>
    </message>
    <message>
        <source>%1&apos;s badge was sent to the printer at %2 and most likely came out, but the printer did not confirm it.</source>
        <translation>La acreditación de %1 se envió a la impresora a las %2 y lo más probable es que saliera, pero la impresora no lo confirmó.</translation>
    </message>
    <message>
        <source>%1&apos;s badge was sent to the printer at desk %2 at %3 and has not come out yet.</source>
        <translation>La acreditación de %1 se envió a la impresora del mostrador %2 a las %3 y aún no ha salido.</translation>
    </message>
    <message>
        <source>Badge printed in advance · hand it over</source>
        <translation>Acreditación impresa por adelantado · entréguela</translation>
    </message>
    <message>
        <source>Badge printed in advance</source>
        <translation>Acreditación impresa por adelantado</translation>
    </message>
</context>
<context>
    <name>kavrin::app::QRScannerScreen</name>
    <message>
        <source>Scan Ticket QR Code</source>
        <translation>Escanear el código QR de la entrada</translation>
    </message>
    <message>
        <source>A handheld scanner works here too: scan a ticket at any time.</source>
        <translation>Aquí también funciona un escáner de mano: escanee una entrada cuando quiera.</translation>
    </message>
    <message>
        <source>Camera Not Available</source>
        <translation>Cámara no disponible</translation>
    </message>
    <message>
        <source>Retry Camera</source>
        <translation>Reintentar cámara</translation>
    </message>
    <message>
        <source>Enter Ticket ID Manually</source>
        <translation>Introducir ID manualmente</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Recent scans</source>
        <translation>Escaneos recientes</translation>
    </message>
    <message>
        <source>Camera Error</source>
        <translation>Error de cámara</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Checking camera permissions...</source>
        <translation>Comprobando el acceso a la cámara…</translation>
    </message>
    <message>
        <source>Unable to access camera. Please check camera permissions or try again.</source>
        <translation>No se puede acceder a la cámara. Compruebe los permisos o inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Initializing camera...</source>
        <translation>Iniciando la cámara…</translation>
    </message>
    <message>
        <source>Unknown camera error</source>
        <translation>Error de cámara desconocido</translation>
    </message>
    <message>
        <source>Processing... Please wait 3 seconds</source>
        <translation>Procesando… Espere 3 segundos</translation>
    </message>
    <message>
        <source>Position the QR code within the frame</source>
        <translation>Coloque el código QR dentro del marco</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Print Again</source>
        <translation>Volver a imprimir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>kavrin::app::RecentScans</name>
    <message>
        <source>Recent scans</source>
        <translation>Escaneos recientes</translation>
    </message>
</context>
<context>
    <name>kavrin::app::RegistrationStore</name>
    <message>
        <source>Could not save the registrations for offline use</source>
        <translation>No se pudieron guardar los registros para usarlos sin conexión</translation>
    </message>
</context>
<context>
    <name>kavrin::app::RegistrationSync</name>
    <message>
        <source>The backend&apos;s answer could not be read</source>
        <translation>No se pudo leer la respuesta del servidor</translation>
    </message>
</context>
<context>
    <name>kavrin::app::ScanResultPanel</name>
    <message>
        <source>Ready to scan</source>
        <translation>Listo para escanear</translation>
    </message>
    <message>
        <source>Whose badge is printing shows here.</source>
        <translation>Aquí se muestra de quién es la acreditación que se imprime.</translation>
    </message>
    <message>
        <source>Last scan</source>
        <translation>Último escaneo</translation>
    </message>
    <message>
        <source>No registration has this ticket ID.</source>
        <translation>Ningún registro tiene este ID de entrada.</translation>
    </message>
    <message>
        <source>The code holds no ticket ID.</source>
        <translation>El código no contiene ningún ID de entrada.</translation>
    </message>
    <message>
        <source>Registration data is not loaded.</source>
        <translation>Los registros no están cargados.</translation>
    </message>
    <message>
        <source>Last scan: %1</source>
        <translation>Último escaneo: %1</translation>
    </message>
</context>
<context>
    <name>kavrin::app::ScannerAppBar</name>
    <message>
        <source>Torch</source>
        <translation>Linterna</translation>
    </message>
    <message>
        <source>Switch Camera</source>
        <translation>Cambiar cámara</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Setup Printer</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Scan Ticket QR Code</source>
        <translation>Escanear el código QR de la entrada</translation>
    </message>
    <message>
        <source>Turn Torch Off</source>
        <translation>Apagar linterna</translation>
    </message>
    <message>
        <source>Turn Torch On</source>
        <translation>Encender linterna</translation>
    </message>
    <message>
        <source>Use Rear Camera</source>
        <translation>Usar cámara trasera</translation>
    </message>
    <message>
        <source>Use Front Camera</source>
        <translation>Usar cámara frontal</translation>
    </message>
</context>
<context>
    <name>kavrin::app::SecondaryActions</name>
    <message>
        <source>Sync</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Add Member</source>
        <translation>Añadir participante</translation>
    </message>
    <message>
        <source>Export Check-ins</source>
        <translation>Exportar registros de entrada</translation>
    </message>
    <message>
        <source>Self-Service Mode</source>
        <translation>Modo autoservicio</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Print Badges</source>
        <translation>Imprimir acreditaciones</translation>
    </message>
</context>
<context>
    <name>kavrin::app::SnackBarHost</name>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>¿Imprimir %1 acreditaciones?</translation>
    </message>
    <message>
        <source>They go to %1 a few dozen at a time. Cancel stops the batch between them.</source>
        <translation>Van a %1 unas decenas cada vez. Cancelar detiene la impresión entre un envío y otro.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start Printing</source>
        <translation>Empezar a imprimir</translation>
    </message>
</context>
<context>
    <name>kavrin::app::TicketDropdown</name>
    <message>
        <source>Ticket</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Untitled ticket</source>
        <translation>Entrada sin nombre</translation>
    </message>
    <message>
        <source>Loading tickets...</source>
        <translation>Cargando entradas…</translation>
    </message>
    <message>
        <source>Select ticket</source>
        <translation>Seleccione una entrada</translation>
    </message>
</context>
<context>
    <name>kavrin::app::TicketSearchModel</name>
    <message>
        <source>Unknown Name</source>
        <translation>Nombre desconocido</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Impreso %1</translation>
    </message>
    <message>
        <source>Printed %1 · desk %2</source>
        <translation>Impreso %1 · mostrador %2</translation>
    </message>
</context>
<context>
    <name>kavrin::app::TicketSearchScreen</name>
    <message>
        <source>Search Tickets</source>
        <translation>Buscar entradas</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <source>Search by name, phone, or ticket number...</source>
        <translation>Buscar por nombre, teléfono o número de entrada…</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Borrar búsqueda</translation>
    </message>
    <message>
        <source>Loading registration data...</source>
        <translation>Cargando registros…</translation>
    </message>
    <message>
        <source>No registration data available</source>
        <translation>No hay registros disponibles</translation>
    </message>
    <message>
        <source>Please ensure data is loaded before searching</source>
        <translation>Cargue los registros antes de buscar</translation>
    </message>
    <message>
        <source>Enter search terms to find tickets</source>
        <translation>Escriba algo para buscar entradas</translation>
    </message>
    <message>
        <source>Search by name, phone, or ticket number</source>
        <translation>Por nombre, teléfono o número de entrada</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>1 result found</source>
        <translation>1 resultado encontrado</translation>
    </message>
    <message numerus="yes">
        <source>%n results found</source>
        <translation>
            <numerusform>%n resultado encontrado</numerusform>
            <numerusform>%n resultados encontrados</numerusform>
        </translation>
    </message>
    <message>
        <source>No results found for &quot;%1&quot;</source>
        <translation>No hay resultados para «%1»</translation>
    </message>
    <message>
        <source>Try different search terms</source>
        <translation>Pruebe con otros términos</translation>
    </message>
</context>
<context>
    <name>kavrin::app::TicketUnderScanner</name>
    <message>
        <source>A ticket held under the scanner</source>
        <translation>Una entrada bajo el escáner</translation>
    </message>
</context>
</TS>
