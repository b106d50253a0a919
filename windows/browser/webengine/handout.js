// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the loaded reference document into pages for paper: each page a sheet of the paper's
// size with a running header and its number, filled with whole blocks so that no figure,
// table or paragraph is cut and no heading is left alone at a page's foot. Chromium's own
// pagination does neither reliably, nor can it number pages here. Called with the options as
// its argument; sets the title to "curves-handout:" and the number of pages when the pages
// are ready to print.
(function (options) {
    'use strict';
    const body = document.body;

    function element(tag, className, text) {
        const made = document.createElement(tag);
        if (className)
            made.className = className;
        if (text !== undefined)
            made.textContent = text;
        return made;
    }

    function fromHtml(html) {
        const holder = document.createElement('div');
        holder.innerHTML = html;
        return holder.firstElementChild;
    }

    // Paper shows no colour for headings or notes: black on white is legible when printed
    // in black and white. The figures keep their inks, drawn on white.
    const style = element('style');
    style.textContent = `
        html, body { margin: 0; padding: 0; background: #fff; color: #000; }
        h1, h2 { color: #000; border-color: #000; }
        .note { background: #fff; border-left-color: #000; }
        figcaption { color: #000; }
        td, th { border-color: #000; }
        ol, ul { margin: 0; }
        .curves-sheet { box-sizing: border-box; overflow: hidden; display: flex;
            flex-direction: column; width: ${options.width}px; height: ${options.height}px;
            padding: ${options.top}px ${options.right}px ${options.bottom}px ${options.left}px;
            break-after: page; }
        .curves-sheet:last-child { break-after: auto; }
        .curves-head { font-size: 12px; border-bottom: 1px solid #000; padding-bottom: 2px;
            margin-bottom: 10px; }
        .curves-content { flex: 1 1 auto; min-height: 0; overflow: hidden; display: flow-root; }
        .curves-foot { font-size: 12px; text-align: center; margin-top: 6px; }
        .curves-diagram img { display: block; margin: 0 auto; }`;
    document.head.append(style);

    // A document's blocks: the answers opened or left out, and the diagram that the window
    // shows beside the text put under the heading that describes it.
    function documentBlocks() {
        const details = body.querySelector('details');
        if (details) {
            if (options.answers)
                details.replaceWith(...details.querySelectorAll('summary > h2, ol.answers'));
            else
                details.remove();
        }
        // On screen the answers open with a click; on paper that sentence says nothing.
        for (const paragraph of body.querySelectorAll('p'))
            if (paragraph.textContent.includes('«Ответы»'))
                paragraph.remove();
        if (options.diagram) {
            const heading = [...body.querySelectorAll('h2')].find(
                (h) => h.textContent.trim() === 'Рисунок справа');
            const figure = element('figure', 'curves-diagram');
            const picture = element('img');
            picture.src = options.diagram;
            picture.width = options.diagramWidth;
            picture.height = options.diagramHeight;
            picture.alt = options.diagramCaption;
            figure.append(picture, element('figcaption', '', options.diagramCaption));
            if (heading)
                heading.after(figure);
        }
        return [...body.children];
    }

    // A worksheet's blocks: each document's exercises under its name, then from a page of
    // its own the answers in the same order.
    function worksheetBlocks() {
        const blocks = [element('h1', '', options.title)];
        for (const part of options.parts) {
            blocks.push(element('h2', '', part.name), fromHtml(part.exercises));
        }
        blocks.push({ newPage: options.answersHeading });
        blocks.push(element('h1', '', options.answersTitle));
        for (const part of options.parts) {
            blocks.push(element('h2', '', part.name), fromHtml(part.answers));
        }
        return blocks;
    }

    // A list is cut into its items, each in a list of its own that keeps its number, so that
    // a long list goes on over the page.
    function units(blocks) {
        const out = [];
        for (const block of blocks) {
            if (block instanceof Element && (block.tagName === 'OL' || block.tagName === 'UL')) {
                const first = block.tagName === 'OL' ? block.start : 1;
                [...block.children].forEach((item, index) => {
                    const one = block.cloneNode(false);
                    if (block.tagName === 'OL')
                        one.start = first + index;
                    one.append(item);
                    out.push(one);
                });
            } else {
                out.push(block);
            }
        }
        return out;
    }

    // Headings go with the block after them.
    function groups(list) {
        const out = [];
        let pending = [];
        for (const unit of list) {
            if (unit instanceof Element && /^H[1-6]$/.test(unit.tagName)) {
                pending.push(unit);
                continue;
            }
            out.push(unit instanceof Element ? [...pending, unit] : unit);
            pending = [];
        }
        if (pending.length)
            out.push(pending);
        return out;
    }

    const blocks = options.parts ? worksheetBlocks() : documentBlocks();
    const laidOut = groups(units(blocks));
    body.replaceChildren();

    let heading = options.heading;
    let content = null;
    function newSheet() {
        const sheet = element('div', 'curves-sheet');
        content = element('div', 'curves-content');
        sheet.append(element('div', 'curves-head', heading), content,
            element('div', 'curves-foot'));
        body.append(sheet);
    }
    const overflows = () => content.scrollHeight > content.clientHeight;

    newSheet();
    for (const group of laidOut) {
        if (!Array.isArray(group)) {
            heading = group.newPage;
            newSheet();
            continue;
        }
        const before = content.children.length;
        content.append(...group);
        if (overflows() && before > 0) {
            newSheet();
            content.append(...group);
        }
    }

    const sheets = [...body.querySelectorAll('.curves-sheet')];
    sheets.forEach((sheet, index) => {
        sheet.querySelector('.curves-foot').textContent =
            `Страница ${index + 1} из ${sheets.length}`;
    });
    // Loaded, not decoded: a page that is never shown decodes nothing until it prints.
    const pictures = [...body.querySelectorAll('img')].map((p) => new Promise((loaded) => {
        if (p.complete)
            loaded();
        p.addEventListener('load', loaded);
        p.addEventListener('error', loaded);
    }));
    Promise.all(pictures).then(() => {
        document.title = 'curves-handout:' + sheets.length;
    });
})
