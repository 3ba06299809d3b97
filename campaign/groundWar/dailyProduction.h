#pragma once
// The war economy of one campaign day, run at the day's first mission (08:00
// on the advanced clock): supply columns carry sub-assemblies from the
// subcontractors to the factories they supply, factories turn their inputs into
// products, and subcontractors make new sub-assemblies. Stocks are whole
// numbers, held at the limits of an int when a sum would pass them; a day's
// share is computed in single precision and cut toward zero when it is added to
// a stock.
class campaignDate;
class missionText;

// At 08:00: every column with units left whose road runs between a standing
// subcontractor and a standing factory it supplies (road point 0 and the last
// point each within 1000 m of one of the two, either way round) moves the
// subcontractor's stock of that factory's sub-assemblies into the factory's
// inputs. Reads "chiefs.dat" and the production files (built from the text's
// file when they are missing) and then rewrites "factories.dat" and
// "subcontractors.dat". At any other hour nothing is read or written.
void deliverSupplies(const missionText& text, const campaignDate& date);

// At 08:00: each factory shares its output (capacity times its intact share)
// among its products, a factory with inputs no more of each product than its
// scarcest input allows, every product drawing on every input; then each
// subcontractor's capacity becomes 1.2 times that of the factories it supplies
// and its output is shared among its sub-assemblies. Reads the production files
// (built from the text's file when they are missing) and rewrites them at every
// call, unchanged at any other hour.
void produceAtFactories(const missionText& text, const campaignDate& date);
